// A pointer on the widgets of the running scene: presses, releases, clicks and slider drags.
#include "platform/sdl/PointerRouter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;

class PointerProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PointerProbe)
 public:
  std::vector<std::string> calls;
  void Down() { calls.push_back("down"); }
  void Up() { calls.push_back("up"); }
  void Click() { calls.push_back("click"); }
  static void describe(engine::TypeBuilder<PointerProbe>& t) {
    t.operation("Down", &PointerProbe::Down)
        .operation("Up", &PointerProbe::Up)
        .operation("Click", &PointerProbe::Click);
  }
};

// A canvas with an aim pad on the left, a button in the middle and a slider on the right, each
// 200 x 200 reference pixels around y = 540.
class PointerRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<PointerProbe>();
    test::loadScene(engine, [this](engine::Scene& scene) { build(scene); });
  }

  template <class W>
  W& control(engine::Scene& scene, GameObject& canvas, float x) {
    GameObject& object = scene.createObject("control", &canvas);
    object.transform().setLocalPosition({x, 0, 0});
    W& w = object.addComponent<W>();
    w.width = w.height = 200.0f;
    return w;
  }

  void build(engine::Scene& scene) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    probe = &scene.createObject("probe").addComponent<PointerProbe>();
    pad = &control<engine::PointerEvents>(scene, canvas, -500);
    pad->onPointerDown.emplace_back(*probe, "Down");
    pad->onPointerUp.emplace_back(*probe, "Up");
    button = &control<engine::Button>(scene, canvas, 0);
    button->onClick.emplace_back(*probe, "Click");
    slider = &control<engine::Slider>(scene, canvas, 500);
    slider->setMaxValue(10.0f);
  }

  std::vector<std::string> calls() const { return probe->calls; }

  engine::Engine engine;
  platform::sdl::PointerRouter router;
  PointerProbe* probe = nullptr;
  engine::PointerEvents* pad = nullptr;
  engine::Button* button = nullptr;
  engine::Slider* slider = nullptr;
};

constexpr float kPadX = 460, kButtonX = 960, kSliderLeft = 1360, kY = 540;

TEST_F(PointerRouterTest, TheAimPadHearsPressAndReleaseWhereverThePointerIsLetGo) {
  router.press(engine.scenes(), kPadX, kY);
  EXPECT_EQ(calls(), std::vector<std::string>{"down"});
  router.release(engine.scenes(), kButtonX, kY);  // dragged off the pad: still its release
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));

  // Held like a gas pedal and dragged across the other controls and off the canvas: the pad hears
  // nothing more until the pointer lets go, and then its release, once.
  probe->calls.clear();
  router.press(engine.scenes(), kPadX, kY);
  for (float x : {kPadX + 150, kButtonX, kSliderLeft + 100, 1920.0f}) router.move(engine.scenes(), x, 0);
  EXPECT_EQ(calls(), std::vector<std::string>{"down"});
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);  // the slider it crossed did not follow
  router.release(engine.scenes(), 1920, 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
  router.release(engine.scenes(), kPadX, kY);
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
}

// The platform can end a press without a release (the window lost the pointer), or lose a
// release and press again: the held control still hears its release, and no button is clicked.
TEST_F(PointerRouterTest, APressEndedAnyOtherWayStillReleasesTheHeldControl) {
  router.press(engine.scenes(), kPadX, kY);
  router.cancel(engine.scenes());
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(router.holding());

  probe->calls.clear();
  router.press(engine.scenes(), kPadX, kY);
  router.press(engine.scenes(), kButtonX, kY);  // the pad's release was never reported
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
  router.cancel(engine.scenes());  // over the button, but a cancel clicks nothing
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(router.holding());
}

TEST_F(PointerRouterTest, AButtonIsClickedOnlyByAReleaseOverIt) {
  struct Case {
    float releaseX;
    bool clicked;
  };
  for (const Case& c : {Case{kButtonX, true}, Case{kButtonX + 90, true}, Case{kPadX, false}}) {
    probe->calls.clear();
    router.press(engine.scenes(), kButtonX, kY);
    EXPECT_TRUE(calls().empty());  // a press alone does nothing
    router.release(engine.scenes(), c.releaseX, kY);
    EXPECT_EQ(calls().size(), c.clicked ? 1u : 0u) << c.releaseX;
  }
}

TEST_F(PointerRouterTest, ASliderFollowsThePointerWhileHeldAndNotAfter) {
  router.press(engine.scenes(), kSliderLeft + 50, kY);
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  router.move(engine.scenes(), kSliderLeft + 150, kY);
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  router.move(engine.scenes(), kSliderLeft + 900, kY);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  router.release(engine.scenes(), kSliderLeft, kY);
  router.move(engine.scenes(), kSliderLeft + 100, kY);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  slider->interactable = false;
  router.press(engine.scenes(), kSliderLeft, kY);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

// A load between press and release: the old scene's control is gone and must not be touched.
TEST_F(PointerRouterTest, ASceneChangeWhileHeldDropsThePress) {
  router.press(engine.scenes(), kPadX, kY);
  ASSERT_TRUE(router.holding());
  std::vector<std::string> before = calls();
  engine.scenes().loadScene("Test");
  engine.step(1.0f / 60.0f);
  router.release(engine.scenes(), kPadX, kY);
  EXPECT_FALSE(router.holding());
  EXPECT_EQ(probe->calls, std::vector<std::string>{});  // the new scene's probe heard nothing
  EXPECT_EQ(before, std::vector<std::string>{"down"});
}

TEST_F(PointerRouterTest, APressOnNothingHoldsNothing) {
  router.press(engine.scenes(), 960, 1000);
  EXPECT_FALSE(router.holding());
  router.release(engine.scenes(), kButtonX, kY);
  EXPECT_TRUE(calls().empty());
}

}  // namespace
