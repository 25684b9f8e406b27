// How the picture looks, drawn for real in a hidden window: round widgets fill their ellipse and
// sweep, a strong lamp on a white block leaves it short of white, a contact shadow darkens the
// ground under it and fades out past its rim, and a software renderer draws the 3D smaller unless
// the player asked for the full size. Needs video with GL ES 3 (a display or Xvfb); skips without.
#include <gtest/gtest.h>

#include <string>

#include "engine/ContactShadow.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "platform/sdl/SceneTarget.h"
#include "window/SuiteWindow.h"

namespace {

using engine::Color;
using engine::Vec3;

class PictureLook : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_.open(320, 180); }
  static void TearDownTestSuite() { window_.close(); }
  void SetUp() override {
    if (!window_.ready()) GTEST_SKIP() << "no GL ES 3 window: " << window_.unavailable();
  }

  // The brightness at a place in the picture, as fractions of its width and height from the top left.
  static Color at(const platform::sdl::RgbImage& image, float fx, float fy) {
    const auto column = static_cast<std::size_t>(fx * static_cast<float>(image.width));
    const auto row = static_cast<std::size_t>(fy * static_cast<float>(image.height));
    const std::size_t i = (row * image.width + column) * 3;
    return {image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f, image.pixels[i + 2] / 255.0f, 1.0f};
  }

  static inline test::SuiteWindow window_;
};

// A red disc 900 reference pixels across in the middle of a black canvas, swept over `amount`.
platform::sdl::RgbImage dial(test::SuiteWindow& window, float amount) {
  engine::Scene scene("Dial");
  engine::GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& back = scene.createObject("Back", &canvas).addComponent<engine::Image>();
  back.width = 1920;
  back.height = 1080;
  back.color = {0, 0, 0, 1};
  auto& disc = scene.createObject("Disc", &canvas).addComponent<engine::Image>();
  disc.width = disc.height = 900;
  disc.color = {1, 0, 0, 1};
  disc.fill = engine::FillMethod::Radial;
  disc.fillAmount = amount;
  return window.paint(scene);
}

// Places as fractions of the picture: the disc's radius is 450 / 1920 of the width, 450 / 1080 of
// the height; the points sit at two thirds of it.
struct DialPoint {
  const char* where;
  float fx, fy;
};
constexpr float kAcross = 0.6667f * 450.0f / 1920.0f, kDown = 0.6667f * 450.0f / 1080.0f;
constexpr DialPoint kCentreRight{"right", 0.5f + kAcross, 0.5f};
constexpr DialPoint kCentreLeft{"left", 0.5f - kAcross, 0.5f};
constexpr DialPoint kAbove{"above, right of the start", 0.5f + 0.02f, 0.5f - kDown};
constexpr DialPoint kBelow{"below", 0.5f, 0.5f + kDown};
constexpr DialPoint kCorner{"the rectangle's corner", 0.5f + 1.3f * kAcross, 0.5f - 1.3f * kDown};

TEST_F(PictureLook, RoundItemsFillTheirEllipseSweptClockwiseFromTheTop) {
  struct Case {
    float amount;
    DialPoint point;
    bool red;
  };
  const Case cases[] = {
      {1.0f, kCentreRight, true},  {1.0f, kCentreLeft, true},  {1.0f, kBelow, true},
      {1.0f, kCorner, false},      {0.5f, kCentreRight, true}, {0.5f, kCentreLeft, false},
      {0.3f, kAbove, true},        {0.3f, kCentreRight, true}, {0.3f, kBelow, false},
      {0.0f, kCentreRight, false},
  };
  for (const Case& c : cases) {
    const Color got = at(dial(window_, c.amount), c.point.fx, c.point.fy);
    EXPECT_EQ(got.r > 0.9f, c.red) << "sweep " << c.amount << ", " << c.point.where << ": red " << got.r;
    EXPECT_LT(got.g, 0.1f);
  }
}

// A white block straight ahead, a lamp of `intensity` close before it.
Color litWhite(test::SuiteWindow& window, float intensity) {
  engine::Scene scene("Lamp");
  scene.createObject("Main Camera").transform().setPosition({0, 0, -3});
  engine::Shape block;
  block.size = {2, 2, 0.2f};
  block.color = Color::white();
  scene.createObject("Block").addComponent<engine::ShapeRenderer>().add(block);
  engine::GameObject& lamp = scene.createObject("Lamp");
  lamp.transform().setPosition({0, 0, -1.2f});
  auto& light = lamp.addComponent<engine::Light>();
  light.intensity = intensity;
  light.range = 6.0f;
  const platform::sdl::RgbImage image = window.paint(scene);
  return {image.pixels[(image.height / 2 * image.width + image.width / 2) * 3] / 255.0f, 0, 0, 1};
}

TEST_F(PictureLook, AStrongLampBendsWhiteTowardsWhiteWithoutReachingIt) {
  const float weak = litWhite(window_, 0.4f).r, strong = litWhite(window_, 1.4f).r;
  EXPECT_GT(strong, weak + 0.05f) << "a brighter lamp still shows brighter";
  EXPECT_LT(strong, 0.99f) << "the lamp burns the block white";
  EXPECT_GT(strong, 0.85f);
}

// Grey ground seen from straight above, and the shadow of a crate of a metre, `darkness` at its
// core, lying on the ground under the crate's middle.
platform::sdl::RgbImage shadowOnGround(test::SuiteWindow& window, float darkness) {
  engine::Scene scene("Ground");
  engine::GameObject& camera = scene.createObject("Main Camera");
  camera.transform().setRotation(engine::Quat::euler({90, 0, 0}));
  camera.transform().setPosition({0, 6, 0});
  engine::Shape ground;
  ground.size = {30, 0.2f, 30};
  ground.offset = {0, -0.1f, 0};
  ground.color = {0.6f, 0.6f, 0.6f, 1.0f};
  scene.createObject("Ground").addComponent<engine::ShapeRenderer>().add(ground);
  engine::GameObject& crate = scene.createObject("Crate");
  crate.transform().setPosition({0, 0.5f, 0});
  auto& shadow = crate.addComponent<engine::ContactShadow>();
  shadow.halfWidth = shadow.halfDepth = 0.5f;
  shadow.softness = 0.5f;
  shadow.darkness = darkness;
  shadow.below = 0.5f;
  return window.paint(scene);
}

TEST_F(PictureLook, AContactShadowDarkensTheGroundUnderItAndFadesOutPastItsRim) {
  const platform::sdl::RgbImage shaded = shadowOnGround(window_, 0.5f), bare = shadowOnGround(window_, 0.0f);
  const float under = at(shaded, 0.5f, 0.5f).r, bareGround = at(bare, 0.5f, 0.5f).r;
  EXPECT_NEAR(under, bareGround * 0.5f, 0.06f) << "half dark at its core";
  // Within the fade (0.5 to 1 m from the middle) lighter than the core, darker than bare ground.
  const float fading = at(shaded, 0.5f, 0.5f - 0.7f / 6.0f * 0.87f).r;
  EXPECT_GT(fading, under + 0.02f);
  EXPECT_LT(fading, bareGround - 0.02f);
  // Past the rim the ground is as it was.
  EXPECT_NEAR(at(shaded, 0.5f, 0.1f).r, at(bare, 0.5f, 0.1f).r, 0.01f);
}

TEST(SoftwareRenderers, AreKnownByTheirNames) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::sdl::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

// The suite's window has the machine's renderer: under Xvfb a software one.
TEST_F(PictureLook, ASoftwareRendererDrawsTheSceneSmallerUnlessThePlayerAsksForTheFullSize) {
  const bool software = platform::sdl::isSoftwareRenderer(window_.rendererName());
  platform::PresentationSettings& settings = platform::presentationSettings();
  const platform::PresentationSettings before = settings;
  EXPECT_EQ(window_.painter().pictureScale(), software ? platform::sdl::kSoftwarePictureScale : 1.0f);
  settings.fullResolution3d = true;
  EXPECT_EQ(window_.painter().pictureScale(), 1.0f);
  settings = before;
}

}  // namespace
