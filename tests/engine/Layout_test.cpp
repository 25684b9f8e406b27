// Where widgets land on screens of other shapes: the frame that keeps 1080 on the short side,
// anchors, upright places and sizes, shades that fill the screen, fingertip-sized controls and
// blocks that keep clear of the banner.
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;
using engine::Rect;

struct Case {
  std::string name;
  float screenWidth, screenHeight;
  std::function<void(GameObject& object, engine::LayoutRule& rule)> arrange;
  Rect expected;  // reference pixels of the screen's frame
  std::optional<Rect> banner = std::nullopt;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A 100x50 picture at (300, 200) from the canvas's middle (y up), under a group at the middle.
class LayoutCase : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override {
    engine::setScreenShape(1280, 720);
    engine::setBannerArea(std::nullopt);
  }
  engine::Scene scene{"Layout"};
};

TEST_P(LayoutCase, PlacesTheWidgetForTheScreensShape) {
  const Case& c = GetParam();
  engine::setScreenShape(c.screenWidth, c.screenHeight);
  engine::setBannerArea(c.banner);
  GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  GameObject& group = scene.createObject("Group", &canvas);
  GameObject& object = scene.createObject("Picture", &group);
  object.transform().setLocalPosition({300, 200, 0});
  auto& image = object.addComponent<engine::Image>();
  image.width = 100;
  image.height = 50;
  c.arrange(object, object.addComponent<engine::LayoutRule>());
  const Rect got = image.screenRect();
  EXPECT_NEAR(got.x, c.expected.x, 0.01f);
  EXPECT_NEAR(got.y, c.expected.y, 0.01f);
  EXPECT_NEAR(got.width, c.expected.width, 0.01f);
  EXPECT_NEAR(got.height, c.expected.height, 0.01f);
}

// Upright: from the bottom edge, 300 left and 700 down of its place, twice the size.
engine::UprightPlace shiftedAndScaled() {
  engine::UprightPlace place;
  place.anchor = engine::kBottom;
  place.shiftX = -300;
  place.shiftY = -700;
  place.scale = 2;
  return place;
}

const auto kNothing = [](GameObject&, engine::LayoutRule&) {};

INSTANTIATE_TEST_SUITE_P(
    Shapes, LayoutCase,
    ::testing::Values(Case{"AsDesignedAtSixteenByNine", 1280, 720, kNothing, {1210, 315, 100, 50}},
                      // 2560 reference pixels across: a place kept from the middle moves with it.
                      Case{"FromTheMiddleOnAWideScreen", 2560, 1080, kNothing, {1530, 315, 100, 50}},
                      Case{"AnchoredRightOnAWideScreen",
                           2560,
                           1080,
                           [](GameObject&, engine::LayoutRule& r) { r.anchor = engine::kRight; },
                           {1850, 315, 100, 50}},
                      // Upright: 1080 across, 1920 down; anchored to the top right, the place keeps its
                      // distance (660 across, 340 down to its centre) from that corner.
                      Case{"AnchoredTopRightUpright",
                           720,
                           1280,
                           [](GameObject&, engine::LayoutRule& r) { r.anchor = engine::kTopRight; },
                           {370, 315, 100, 50}},
                      Case{"AnUprightPlaceAndScale",
                           720,
                           1280,
                           [](GameObject&, engine::LayoutRule& r) { r.upright = shiftedAndScaled(); },
                           {440, 1830, 200, 100}},
                      Case{"AnUprightPlaceWaitsForAnUprightScreen",
                           1280,
                           720,
                           [](GameObject&, engine::LayoutRule& r) { r.upright = shiftedAndScaled(); },
                           {1210, 315, 100, 50}},
                      Case{"AnUprightSizeOfItsOwn",
                           720,
                           1280,
                           [](GameObject&, engine::LayoutRule& r) {
                             r.upright = engine::UprightPlace{};
                             r.upright->width = 400;
                             r.upright->height = 10;
                           },
                           {640, 755, 400, 10}},
                      Case{"AShadeFillsAnUprightScreen",
                           720,
                           1280,
                           [](GameObject& o, engine::LayoutRule& r) {
                             o.transform().setLocalPosition({0, 0, 0});
                             o.getComponent<engine::Image>()->width = 1920;
                             o.getComponent<engine::Image>()->height = 1080;
                             r.fillsScreen = true;
                           },
                           {0, 0, 1080, 1920}},
                      // 44 window pixels at 1280x720 are 66 reference pixels.
                      Case{"AControlGrowsToAFingertip",
                           1280,
                           720,
                           [](GameObject& o, engine::LayoutRule&) { o.addComponent<engine::Button>(); },
                           {1210, 307, 100, 66}},
                      // 44 CSS pixels on a 390-wide phone are 121.85 of its 1080 reference pixels.
                      Case{"AControlGrowsMoreOnAPhone",
                           390,
                           844,
                           [](GameObject& o, engine::LayoutRule&) { o.addComponent<engine::Button>(); },
                           {779.08f, 907.69f, 121.85f, 121.85f}},
                      // The banner's foot is at 560: the 600-high block goes 10 below it, shrunk to the 500
                      // left above the screen's foot (less 10), and the picture with it.
                      Case{"ABlockUnderTheBannerStandsBelowIt",
                           1280,
                           720,
                           [](GameObject& o, engine::LayoutRule& r) {
                             o.transform().setLocalPosition({0, 100, 0});
                             r.clear = engine::ClearBlock{100, 600, 0};
                           },
                           {918.33f, 799.17f, 83.33f, 41.67f},
                           Rect{624, 0, 672, 560}},
                      Case{"ABlockClearOfTheBannerStays",
                           1280,
                           720,
                           [](GameObject& o, engine::LayoutRule& r) {
                             o.transform().setLocalPosition({-700, 100, 0});
                             r.clear = engine::ClearBlock{100, 600, 0};
                           },
                           {210, 415, 100, 50},
                           Rect{624, 0, 672, 560}}),
    test::caseName);

}  // namespace
