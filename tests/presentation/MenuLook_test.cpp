// The menus' look over the game's widgets: a setting's switch slides its knob to the side the
// game's paint says, on the window's clock and at once under less motion; the steering mode the
// store holds is the one framed; the loading bar follows a real background load; a dialog grows in
// with an overshoot, or stands still under less motion; a won game's dialog pops its stars and
// flies its coins once it can be seen.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "platform/PrefsStore.h"
#include "platform/Presentation.h"
#include "presentation/LoadingBarMotion.h"
#include "presentation/SwitchLook.h"
#include "presentation/WinCelebration.h"
#include "scenes/kit/LoadingOverlay.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/kit/OutcomeDressing.h"
#include "scenes/kit/SwitchKit.h"
#include "state/PrefsKeys.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MenuLookTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::presentationSettings() = saved_;
    platform::advertCoversPicture() = false;
  }
  void build(const std::function<void(engine::Scene&, engine::GameObject&)>& parts) {
    test::loadScene(
        engine, [parts](engine::Scene& scene) { parts(scene, scenes::createCanvas(scene, "Canvas", 0)); });
    engine.step(kFrame);
  }
  void run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine.step(kFrame);
  }

  test::TestServices services;
  engine::Engine engine;
  platform::PresentationSettings saved_ = platform::presentationSettings();
};

TEST_F(MenuLookTest, ASwitchSlidesItsKnobToTheSideTheGamePaints) {
  struct Case {
    const char* name;
    bool reducedMotion;
    bool startsOn;
  };
  for (const Case c :
       {Case{"off to on", false, false}, Case{"on to off", false, true},
        Case{"off to on, less motion", true, false}, Case{"on to off, less motion", true, true}}) {
    SCOPED_TRACE(c.name);
    platform::presentationSettings().reducedMotion = c.reducedMotion;
    engine::Button* button = nullptr;
    build([&](engine::Scene& scene, engine::GameObject& canvas) {
      button =
          &scenes::menuButton(scene, canvas, "Sound", {0, 0, 440, 76}, "SOUND", scenes::ButtonStyle::Toggle);
      button->gameObject().getComponent<engine::Image>()->color =
          c.startsOn ? engine::Color::white() : engine::Color::grey();
    });
    auto* look = button->gameObject().getComponent<presentation::SwitchLook>();
    ASSERT_NE(look, nullptr);
    const auto knobX = [&] { return look->knob->transform().localPosition().x; };
    const float on = look->centre + look->travel, off = look->centre - look->travel;
    EXPECT_FLOAT_EQ(knobX(), c.startsOn ? on : off) << "it opens where the setting is";

    button->gameObject().getComponent<engine::Image>()->color =
        c.startsOn ? engine::Color::grey() : engine::Color::white();
    engine.step(kFrame);
    const float to = c.startsOn ? off : on;
    if (c.reducedMotion) {
      EXPECT_FLOAT_EQ(knobX(), to) << "no slide under less motion";
    } else {
      EXPECT_NE(knobX(), to) << "it slides, not jumps";
      EXPECT_LT(std::abs(knobX() - to), 2.0f * look->travel);
      run(presentation::SwitchLook::kSlideSeconds);
      EXPECT_FLOAT_EQ(knobX(), to);
    }
    const engine::Color track = look->trackMiddle->color;
    EXPECT_EQ(track.g > track.r + 0.3f, !c.startsOn) << "green on, grey off";
  }
}

TEST_F(MenuLookTest, TheStoredSteeringModeIsTheOneFramed) {
  engine::GameObject* panel = nullptr;
  build([&](engine::Scene& scene, engine::GameObject& canvas) {
    panel = &canvas;
    for (const char* name : {"ButtonsMode", "WheelMode", "TiltMode"})
      scenes::menuButton(scene, canvas, name, {0, 0, 290, 60}, name, scenes::ButtonStyle::Normal);
    scenes::markSteering(scene, canvas);
  });
  const auto framed = [&] {
    std::string out;
    for (const char* name : {"ButtonsMode", "WheelMode", "TiltMode"}) {
      if (panel->transform().find(name)->find("Chosen")->gameObject().activeSelf()) out += name;
    }
    return out;
  };
  engine.step(kFrame);
  EXPECT_EQ(framed(), "ButtonsMode") << "an unset mode steers with the buttons";
  for (const char* mode : {"tilt", "wheel", "buttons"}) {
    platform::PrefsStore::active().setText(keys::steeringmode, mode);
    engine.step(kFrame);
    const std::string expected =
        std::string(1, static_cast<char>(std::toupper(mode[0]))) + (mode + 1) + "Mode";
    EXPECT_EQ(framed(), expected) << mode;
  }
}

TEST_F(MenuLookTest, TheLoadingBarFollowsTheBackgroundLoad) {
  presentation::LoadingBarMotion* motion = nullptr;
  // A scene that takes four frames to build, reporting its progress as it goes.
  engine.scenes().setSceneList({{"Overlay",
                                 [&](engine::Scene& scene) -> engine::SceneBuild {
                                   LoadingScript& overlay = scenes::buildLoadingOverlay(scene);
                                   overlay.loadingBg->setActive(true);
                                   motion = overlay.loadingBg->getComponent<presentation::LoadingBarMotion>();
                                   co_return;
                                 }},
                                {"Slow", [](engine::Scene&) -> engine::SceneBuild {
                                   for (float p : {0.25f, 0.5f, 0.75f}) co_yield p;
                                 }}});
  engine.scenes().loadScene("Overlay");
  engine.step(kFrame);
  ASSERT_NE(motion, nullptr);
  run(0.5f);
  EXPECT_EQ(motion->fill->fillAmount, 0.0f) << "nothing loads yet";
  EXPECT_EQ(motion->percent->text, "0%");

  engine.scenes().loadSceneAsync("Slow");
  engine.step(kFrame);  // its first build step comes after the frame's updates
  float before = 0.0f;
  for (int frame = 0; frame < 3; ++frame) {
    engine.step(kFrame);
    EXPECT_GT(motion->fill->fillAmount, before) << "frame " << frame;
    before = motion->fill->fillAmount;
  }
  EXPECT_NE(motion->percent->text, "0%");
}

TEST_F(MenuLookTest, AWinPopsItsStarsInTurnAndFliesItsCoinsIntoTheTotal) {
  struct Case {
    const char* name;
    bool reducedMotion;
    bool covered;  // an advert covers the picture the whole time
  };
  for (const Case c : {Case{"in full", false, false}, Case{"less motion", true, false},
                       Case{"under an advert", false, true}}) {
    SCOPED_TRACE(c.name);
    platform::presentationSettings().reducedMotion = c.reducedMotion;
    platform::advertCoversPicture() = c.covered;
    engine::GameObject* dialog = nullptr;
    build([&](engine::Scene& scene, engine::GameObject& canvas) {
      dialog = &scenes::menuDialog(scene, canvas, "Win", {0, 0, 1000, 640}, "WELL DONE", "ui_dialog.json");
      engine::GameObject& panel = dialog->transform().find("Panel")->gameObject();
      engine::Text& reward = scenes::createText(scene, panel, "Reward", {180, 70, 360, 70}, "425", 56);
      engine::Text& total = scenes::createText(scene, panel, "Total", {180, -40, 360, 70}, "725", 56);
      scenes::celebrateWin(scene, *dialog, reward, total.gameObject());
    });
    dialog->setActive(true);
    auto* party = dialog->getComponent<presentation::WinCelebration>();
    ASSERT_NE(party, nullptr);
    ASSERT_EQ(party->stars.size(), 3u);
    const auto starScale = [&](std::size_t i) { return party->stars[i]->transform().localScale().x; };
    const auto coinsShowing = [&] {
      int n = 0;
      for (const engine::Image* coin : party->coins) n += coin->color.a > 0.0f ? 1 : 0;
      return n;
    };
    int mostCoins = 0;
    bool inTurn = true;
    for (float t = 0.0f; t < 1.5f; t += kFrame) {
      engine.step(kFrame);
      mostCoins = std::max(mostCoins, coinsShowing());
      // A later star never stands further out than an earlier one, short of the pop's overshoot.
      inTurn = inTurn && starScale(1) <= starScale(0) + 0.35f && starScale(2) <= starScale(1) + 0.35f;
    }
    if (c.covered) {
      EXPECT_EQ(starScale(0), c.reducedMotion ? 1.0f : 0.0f) << "nothing pops unseen";
      EXPECT_EQ(mostCoins, 0);
    } else {
      for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(starScale(i), 1.0f) << "star " << i;
      EXPECT_TRUE(inTurn);
      EXPECT_EQ(mostCoins > 1, !c.reducedMotion) << "coins fly, unless less motion is asked for";
    }
    EXPECT_EQ(coinsShowing(), 0) << "every coin has landed";
    platform::advertCoversPicture() = false;
  }
}

TEST_F(MenuLookTest, ADialogGrowsInWithAnOvershootOrStandsStillUnderLessMotion) {
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still ? "less motion" : "in full");
    platform::presentationSettings().reducedMotion = still;
    engine::GameObject* dialog = nullptr;
    build([&](engine::Scene& scene, engine::GameObject& canvas) {
      dialog = &scenes::menuDialog(scene, canvas, "Pause", {0, 0, 1000, 640}, "PAUSED", "ui_dialog.json");
    });
    dialog->setActive(true);
    const engine::Transform& panel = *dialog->transform().find("Panel");
    float smallest = 2.0f, largest = 0.0f;
    for (float t = 0.0f; t < 0.5f; t += kFrame) {
      engine.step(kFrame);
      smallest = std::min(smallest, panel.localScale().x);
      largest = std::max(largest, panel.localScale().x);
    }
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f) << "full size once the clip is over";
    if (still) {
      EXPECT_EQ(smallest, 1.0f);
      EXPECT_EQ(largest, 1.0f);
    } else {
      EXPECT_LT(smallest, 0.6f) << "it grows in";
      EXPECT_GT(largest, 1.02f) << "past full size, then back";
    }
  }
}

}  // namespace
