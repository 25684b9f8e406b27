// The comfort switches: the settings dialog flips them in the store under their own keys and
// writes nothing until the player does; each scene is built with them as stored; tap-to-aim turns
// taps into the aim control's press and release; the colour-safe names show only when asked for.
#include "platform/Presentation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/MainMenuScript.h"
#include "platform/TempStore.h"
#include "presentation/AccessibilitySwitches.h"
#include "presentation/PresentationSettings.h"
#include "presentation/TapToAim.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "state/PrefsKeys.h"
#include "support/TestScene.h"
#include "support/TraceRecorder.h"

namespace {

using engine::GameObject;
using platform::PresentationSettings;
namespace k = keys;

// --- The adapter on its own --------------------------------------------------------------------

// Records which handler the adapter reached, in order.
class AimProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(AimProbe)
 public:
  std::vector<std::string> calls;
  void Press(std::string tag) { calls.push_back("press " + tag); }
  void Release() { calls.push_back("release"); }
  static void describe(engine::TypeBuilder<AimProbe>& t) {
    t.operation("Press", &AimProbe::Press).operation("Release", &AimProbe::Release);
  }
};

class TapToAimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<AimProbe>();
    engine::TypeRegistry::instance().add<TapToAim>();
    probe = &scene.createObject("probe").addComponent<AimProbe>();
    GameObject& object = scene.createObject("Aim");
    object.addComponent<engine::Canvas>();
    pad = &object.addComponent<engine::PointerEvents>();
    pad->onPointerDown = {engine::BoundCall(*probe, "Press", std::string("a")),
                          engine::BoundCall(*probe, "Press", std::string("b"))};
    pad->onPointerUp = {engine::BoundCall(*probe, "Release")};
  }
  engine::Scene scene{"UI"};
  AimProbe* probe = nullptr;
  engine::PointerEvents* pad = nullptr;
};

TEST_F(TapToAimTest, TapsBecomePressThenRelease) {
  struct Case {
    const char* name;
    const char* pointer;  // d: the pointer goes down, u: it lifts
    std::vector<std::string> calls;
    bool aiming;
  };
  const std::vector<std::string> press = {"press a", "press b"};
  const std::vector<std::string> pressRelease = {"press a", "press b", "release"};
  const Case cases[] = {
      {"nothing yet", "", {}, false},
      {"a lift alone", "uu", {}, false},
      {"the first touch presses", "d", press, true},
      {"its lift keeps aiming", "du", press, true},
      {"the next touch releases", "dud", pressRelease, false},
      {"a third tap aims again", "dudud", {"press a", "press b", "release", "press a", "press b"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TapToAim& adapter = TapToAim::insert(*pad);
    for (const char* p = c.pointer; *p; ++p) *p == 'd' ? pad->press() : pad->release();
    EXPECT_EQ(probe->calls, c.calls);
    EXPECT_EQ(adapter.aiming(), c.aiming);
  }
}

TEST_F(TapToAimTest, TheControlReachesOnlyTheAdapterAfterwards) {
  TapToAim& adapter = TapToAim::insert(*pad);
  ASSERT_EQ(pad->onPointerDown.size(), 1u);
  ASSERT_EQ(pad->onPointerUp.size(), 1u);
  EXPECT_EQ(&pad->onPointerDown[0].target(), &adapter);
  EXPECT_EQ(&pad->onPointerUp[0].target(), &adapter);
  EXPECT_EQ(adapter.onAimStart.size(), 2u);
  EXPECT_EQ(adapter.onAimRelease.size(), 1u);
}

// --- The game ----------------------------------------------------------------------------------

class Presentation : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 3});
  }
  void TearDown() override { session_.reset(); }

  void load(const std::string& name) {
    session_->engine().scenes().loadScene(name);
    run(0.1f);
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  engine::Scene& scene() { return *session_->engine().scene(); }
  template <class T>
  T& only() {
    const std::vector<T*> found = test::all<T>(scene());
    if (found.size() != 1) throw std::runtime_error("expected one " + std::string(T::kTypeName));
    return *found.front();
  }
  GameObject* anywhere(const std::string& name) {
    for (GameObject* object : scene().allObjects()) {
      if (object->name() == name) return object;
    }
    return nullptr;
  }
  void openSettings() {
    only<MainMenuScript>().SettingButton_OnClick();
    run(0.5f);
  }
  std::vector<std::string> comfortWrites(const test::TraceRecorder& trace) {
    std::vector<std::string> found;
    for (const std::string& write : trace.textsOf("pref")) {
      if (write.starts_with("a11y.")) found.push_back(write);
    }
    return found;
  }
  bool white(engine::Button* button) {
    return button->gameObject().getComponent<engine::Image>()->color == engine::Color::white();
  }

  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
};

TEST_F(Presentation, ShowingTheSwitchesAndPlayingWriteNoKeyOfTheirs) {
  test::TraceRecorder trace;
  load("MainMenu");
  openSettings();
  AccessibilitySwitches& comfort = only<AccessibilitySwitches>();
  for (engine::Button* b :
       {comfort.tapToAim_btn, comfort.reducedMotion_btn, comfort.colourSafe_btn, comfort.largeText_btn}) {
    EXPECT_FALSE(white(b));
  }
  only<MainMenuScript>().Back_SettingButton_OnClick();
  run(1.2f);
  load("GamePlay");
  run(1.0f);
  EXPECT_EQ(comfortWrites(trace), std::vector<std::string>{});
  EXPECT_FALSE(trace.textsOf("pref").empty());  // the first launch's own writes were heard
  EXPECT_EQ(platform::presentationSettings(), PresentationSettings{});
  for (const presentation::PresentationSwitch& s : presentation::presentationSwitches()) {
    EXPECT_EQ(session_->store().getInt(s.key, -1), -1) << s.key;
  }
}

TEST_F(Presentation, EachSwitchFlipsItsOwnKeyAndTheNextSceneReadsIt) {
  struct Case {
    std::string_view key;
    engine::Button* AccessibilitySwitches::*button;
    bool PresentationSettings::*field;
  };
  const Case cases[] = {
      {k::tapToAim, &AccessibilitySwitches::tapToAim_btn, &PresentationSettings::tapToAim},
      {k::reducedMotion, &AccessibilitySwitches::reducedMotion_btn, &PresentationSettings::reducedMotion},
      {k::colourSafe, &AccessibilitySwitches::colourSafe_btn, &PresentationSettings::colourSafe},
      {k::largeText, &AccessibilitySwitches::largeText_btn, &PresentationSettings::largeText},
  };
  EXPECT_EQ(presentation::presentationSwitches().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    load("MainMenu");
    openSettings();
    AccessibilitySwitches& comfort = only<AccessibilitySwitches>();
    test::TraceRecorder trace;
    comfort.Switch_On_Off(std::string(c.key));
    EXPECT_EQ(comfortWrites(trace), std::vector<std::string>{std::string(c.key) + "=1"});
    EXPECT_TRUE(white(comfort.*c.button));
    PresentationSettings expected;
    expected.*c.field = true;
    EXPECT_EQ(platform::presentationSettings(), expected);
    // The window's shake and hit-stop hear of the motion switch at once.
    EXPECT_EQ(platform::presentationSettings().reducedMotion, expected.reducedMotion);

    // Durable, and read back by the scene built next, whatever it is.
    ASSERT_TRUE(session_->store().save());
    platform::presentationSettings() = {};
    load("CarSelection");
    EXPECT_EQ(platform::presentationSettings(), expected);
    EXPECT_EQ(presentation::loadPresentationSettings(session_->store()), expected);

    load("MainMenu");
    openSettings();
    AccessibilitySwitches& again = only<AccessibilitySwitches>();
    EXPECT_TRUE(white(again.*c.button));  // the dialog shows what the store holds
    trace.clear();
    again.Switch_On_Off(std::string(c.key));
    EXPECT_EQ(comfortWrites(trace), std::vector<std::string>{std::string(c.key) + "=0"});
    EXPECT_FALSE(white(again.*c.button));
    EXPECT_EQ(platform::presentationSettings(), PresentationSettings{});
    EXPECT_FALSE(platform::presentationSettings().reducedMotion);
  }
}

TEST_F(Presentation, AnUnknownKeyChangesNothing) {
  load("MainMenu");
  openSettings();
  test::TraceRecorder trace;
  only<AccessibilitySwitches>().Switch_On_Off("a11y.tapToaim");  // misspelt
  EXPECT_EQ(comfortWrites(trace), std::vector<std::string>{});
  EXPECT_EQ(platform::presentationSettings(), PresentationSettings{});
}

TEST_F(Presentation, BandNamesShowOnlyWithTheColourSafeSwitch) {
  struct Case {
    int stored;  // -1: never set
    bool shown;
  };
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) session_->store().setInt(k::colourSafe, c.stored);
    load("GamePlay");
    for (const char* group : {"AccuracyBandNames", "PowerBandNames"}) {
      SCOPED_TRACE(group);
      GameObject* names = anywhere(group);
      ASSERT_EQ(names != nullptr, c.shown);
      if (names) {
        EXPECT_TRUE(names->activeInHierarchy());
      }
    }
    std::vector<std::string> texts;
    for (engine::Text* text : test::all<engine::Text>(scene())) {
      if (text->gameObject().name().ends_with("Name")) texts.push_back(text->text);
    }
    const std::vector<std::string> expected = {"POOR", "MEH", "GOOD", "MEH",  "POOR",
                                               "LOW",  "MED", "HIGH", "ULTRA"};
    EXPECT_EQ(texts, c.shown ? expected : std::vector<std::string>{});
  }
}

TEST_F(Presentation, TapToAimInTheDuelStartsTheSweepAndSlapsOnTheNextTap) {
  for (const bool taps : {false, true}) {
    SCOPED_TRACE(taps ? "tap to aim" : "hold to aim");
    session_->store().setInt(k::tapToAim, taps ? 1 : 0);
    load("GamePlay");
    run(0.5f);
    PlayerScript& player = *only<GamePlay_Script>().Plyrscript;
    auto& aim = *anywhere("AimControl")->getComponent<engine::PointerEvents>();
    EXPECT_EQ(anywhere("AimControl")->getComponent<TapToAim>() != nullptr, taps);
    // The greeting says how to aim.
    const std::string greeting = anywhere("ObjectiveDialog")
                                     ->transform()
                                     .find("Panel")
                                     ->find("Message")
                                     ->gameObject()
                                     .getComponent<engine::Text>()
                                     ->text;
    EXPECT_EQ(greeting.starts_with("Tap the pad"), taps) << greeting;
    auto* sweep = player.Accuracy->gameObject().getComponent<engine::ClipPlayer>();

    aim.press();
    aim.release();  // a tap: the hold ends here too
    run(0.3f);
    if (taps) {
      EXPECT_TRUE(sweep->enabled());  // still aiming
      EXPECT_TRUE(player.Controls->activeSelf());
      aim.press();  // the second tap slaps
      run(0.1f);
    }
    EXPECT_FALSE(player.Controls->activeSelf());
  }
}

}  // namespace
