// Where a named widget shows in the window: only shown widgets count, and the screen's reference
// frame maps through the whole window and its pixel density to the window's own coordinates.
#include "platform/sdl/WidgetPlace.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"

namespace {

using engine::GameObject;
using platform::sdl::widgetInWindow;
using platform::sdl::WindowMetrics;

class WidgetPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    // A button with a wider picture of its own: the control is what a finger aims at.
    GameObject& play = widget<engine::Button>(canvas, "Play", 200.0f, 100.0f);
    play.addComponent<engine::Image>().width = 600.0f;
    widget<engine::Text>(canvas, "Hidden", 10.0f, 10.0f).setActive(false);
    widget<engine::Text>(canvas, "Twice", 10.0f, 10.0f).setActive(false);
    widget<engine::Text>(canvas, "Twice", 40.0f, 20.0f);
    widget<engine::Image>(canvas, "Switched", 10.0f, 10.0f).getComponent<engine::Image>()->setEnabled(false);
    GameObject& off = scene.createObject("OffCanvas", &canvas);
    off.addComponent<engine::Canvas>().setEnabled(false);
    widget<engine::Button>(off, "UnderOff", 10.0f, 10.0f);
    GameObject& loose = scene.createObject("Loose");
    loose.addComponent<engine::Image>();
    scene.createObject("NoWidget", &canvas);
  }

  template <class W>
  GameObject& widget(GameObject& parent, const std::string& name, float width, float height) {
    GameObject& object = scene.createObject(name, &parent);
    W& w = object.addComponent<W>();
    w.width = width;
    w.height = height;
    return object;
  }

  engine::Scene scene{"UI"};
};

TEST_F(WidgetPlaceTest, OnlyAShownWidgetHasAPlace) {
  const WindowMetrics metrics{1920, 1080, 1920, 1080};
  for (const char* name : {"Hidden", "Switched", "UnderOff", "Loose", "NoWidget", "Missing"}) {
    EXPECT_FALSE(widgetInWindow(scene, name, metrics)) << name;
  }
  const auto twice = widgetInWindow(scene, "Twice", metrics);
  ASSERT_TRUE(twice);
  EXPECT_FLOAT_EQ(twice->width, 40.0f) << "the shown one of two objects of that name";
  const auto play = widgetInWindow(scene, "Play", metrics);
  ASSERT_TRUE(play);
  EXPECT_FLOAT_EQ(play->width, 200.0f) << "the control, not its wider picture";
}

// "Play" sits at the canvas's centre, 200 x 100 reference pixels, in a frame of the window's shape.
TEST_F(WidgetPlaceTest, ThePlaceFollowsTheScreensShapeAndThePixelDensity) {
  struct Case {
    const char* what;
    WindowMetrics metrics;
    engine::Rect expected;
  };
  const Case cases[] = {
      {"the reference size", {1920, 1080, 1920, 1080}, {860.0f, 490.0f, 200.0f, 100.0f}},
      {"landscape at density 2", {960, 540, 1920, 1080}, {430.0f, 245.0f, 100.0f, 50.0f}},
      // A 1080 x 1920 frame over 1080 x 1920 drawable pixels, then halved.
      {"portrait at density 2", {540, 960, 1080, 1920}, {220.0f, 455.0f, 100.0f, 50.0f}},
      // A 2560 x 1080 frame over 1920 x 810 pixels.
      {"a wide window", {1920, 810, 1920, 810}, {885.0f, 367.5f, 150.0f, 75.0f}},
  };
  for (const Case& c : cases) {
    engine::setScreenShape(static_cast<float>(c.metrics.windowWidth),
                           static_cast<float>(c.metrics.windowHeight));
    const auto place = widgetInWindow(scene, "Play", c.metrics);
    ASSERT_TRUE(place) << c.what;
    EXPECT_NEAR(place->x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(place->y, c.expected.y, 1e-3f) << c.what;
    EXPECT_NEAR(place->width, c.expected.width, 1e-3f) << c.what;
    EXPECT_NEAR(place->height, c.expected.height, 1e-3f) << c.what;
  }
  engine::setScreenShape(1280, 720);
}

}  // namespace
