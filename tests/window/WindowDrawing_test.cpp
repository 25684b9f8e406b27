// Real drawing in a hidden window. Needs video with GL ES 3 (a display, Xvfb, or SDL's offscreen
// EGL driver); skips itself without, as under SDL_VIDEODRIVER=dummy.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/Window.h"
#include "support/RunBinary.h"
#include "window/PngRead.h"
#include "window/SuiteWindow.h"

namespace {

using engine::Color;
using engine::Vec3;

class WindowDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_.open(320, 180); }
  static void TearDownTestSuite() { window_.close(); }
  void SetUp() override {
    if (!window_.ready()) GTEST_SKIP() << "no GL ES 3 window: " << window_.unavailable();
  }

  // The colour in the middle of the picture, after drawing the scene.
  static Color centreOf(const engine::Scene& scene) { return pixelAt(pictureOf(scene), 0.5f, 0.5f); }

  // The colour at a place in the picture, as fractions of its width and height from the top left.
  static Color pixelAt(const platform::sdl::RgbImage& image, float fx, float fy) {
    const auto column = static_cast<std::size_t>(fx * static_cast<float>(image.width));
    const auto row = static_cast<std::size_t>(fy * static_cast<float>(image.height));
    const std::size_t at = (row * image.width + column) * 3;
    return {image.pixels[at] / 255.0f, image.pixels[at + 1] / 255.0f, image.pixels[at + 2] / 255.0f, 1.0f};
  }
  static platform::sdl::RgbImage pictureOf(const engine::Scene& scene) { return window_.paint(scene); }

  static inline test::SuiteWindow window_;
};

// Software renderers differ by a few levels: compare with a tolerance.
void expectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 0.06f);
  EXPECT_NEAR(got.g, want.g, 0.06f);
  EXPECT_NEAR(got.b, want.b, 0.06f);
}

TEST_F(WindowDrawing, AFullScreenImageFillsThePicture) {
  engine::Scene scene("UI");
  engine::GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& image = scene.createObject("Back", &canvas).addComponent<engine::Image>();
  image.width = 1920;
  image.height = 1080;
  image.color = {0.9f, 0.2f, 0.1f, 1.0f};
  expectColor(centreOf(scene), image.color);
}

TEST_F(WindowDrawing, AShapeInFrontOfTheCameraIsLitInItsColour) {
  engine::Scene scene("Shapes");
  engine::GameObject& camera = scene.createObject("Main Camera");
  camera.transform().setPosition({0, 0, -3});
  engine::Shape block;
  block.size = {2, 2, 2};
  block.color = {0.1f, 0.9f, 0.1f, 1.0f};
  scene.createObject("Block").addComponent<engine::ShapeRenderer>().add(block);
  const Color got = centreOf(scene);
  EXPECT_GT(got.g, 0.2f);
  EXPECT_LT(got.r, got.g / 2);
  EXPECT_LT(got.b, got.g / 2);
}

// Faces turned away from the camera are skipped by their winding. Every shape must still show
// its outside from whichever side it is seen, also when its object is mirrored: from above its
// lit top (the key light shines from above), from below its darker underside. Shown inside out,
// the far faces would show and the two would swap.
TEST_F(WindowDrawing, ShapesShowTheirOutsideFromEverySideAndMirrored) {
  const Vec3 looks[] = {{0, 0, 0}, {0, 180, 0}, {0, 90, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}};
  constexpr std::size_t kFromAbove = 4, kFromBelow = 5;
  const auto seen = [](engine::ShapeKind kind, Vec3 look, float mirror) {
    engine::Scene scene("Sides");
    engine::GameObject& camera = scene.createObject("Main Camera");
    const engine::Quat turn = engine::Quat::euler(look);
    camera.transform().setRotation(turn);
    camera.transform().setPosition(turn * Vec3::forward() * -3.0f);
    engine::Shape solid;
    solid.kind = kind;
    solid.size = {1.2f, 1.6f, 1.2f};
    solid.color = {0.1f, 1.0f, 0.1f, 1.0f};
    engine::GameObject& object = scene.createObject("Solid");
    object.transform().setLocalScale({mirror, 1.0f, 1.0f});
    object.addComponent<engine::ShapeRenderer>().add(solid);
    return centreOf(scene);
  };
  for (const engine::ShapeKind kind :
       {engine::ShapeKind::Box, engine::ShapeKind::Sphere, engine::ShapeKind::Capsule}) {
    for (const float mirror : {1.0f, -1.0f}) {
      const std::string what =
          "shape kind " + std::to_string(static_cast<int>(kind)) + ", x scale " + std::to_string(mirror);
      Color colours[std::size(looks)];
      for (std::size_t i = 0; i < std::size(looks); ++i) {
        colours[i] = seen(kind, looks[i], mirror);
        EXPECT_GT(colours[i].g, 0.15f) << what << ", look " << i;
        EXPECT_LT(colours[i].r, colours[i].g / 2) << what << ", look " << i;
        if (mirror < 0.0f) expectColor(colours[i], seen(kind, looks[i], 1.0f));  // the shapes are symmetric
      }
      EXPECT_GT(colours[kFromAbove].g, colours[kFromBelow].g + 0.2f) << what;
    }
  }
}

// A grey road seen from straight above under a weak sun, a flashing red beacon low over its left
// part: lit, it tints the road beneath it red, not white, and leaves the road past its range as
// it was; dark, the road beneath it is as grey as anywhere.
TEST_F(WindowDrawing, ABeaconTintsTheRoadNearItRedAndLeavesItGreyPastItsRange) {
  const auto shoot = [](float intensity) {
    engine::Scene scene("Road");
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.transform().setRotation(engine::Quat::euler({90, 0, 0}));
    camera.transform().setPosition({0, 12, 0});
    engine::Shape road;
    road.size = {40, 0.2f, 40};
    road.offset = {0, -0.1f, 0};
    road.color = {0.5f, 0.5f, 0.5f, 1.0f};
    scene.createObject("Road").addComponent<engine::ShapeRenderer>().add(road);
    engine::GameObject& sun = scene.createObject("Sun");
    sun.transform().setRotation(engine::Quat::euler({60, 0, 0}));
    auto& sunLight = sun.addComponent<engine::Light>();
    sunLight.kind = engine::LightKind::Directional;
    sunLight.intensity = 0.4f;
    engine::GameObject& beacon = scene.createObject("Beacon");
    beacon.transform().setPosition({-6, 1.5f, 0});
    auto& light = beacon.addComponent<engine::Light>();
    light.color = {1.0f, 0.1f, 0.1f, 1.0f};
    light.intensity = intensity;
    light.range = 8.0f;
    return pictureOf(scene);
  };
  const platform::sdl::RgbImage lit = shoot(50.0f), dark = shoot(0.0f);
  // Looking down, the world's -x is on the picture's left: the beacon is about a quarter of the
  // picture in from there, the far side as far in from the right.
  constexpr float kUnderBeacon = 0.23f, kFarSide = 0.77f;
  const Color under = pixelAt(lit, kUnderBeacon, 0.5f);
  const Color far = pixelAt(lit, kFarSide, 0.5f);
  const Color unlit = pixelAt(dark, kUnderBeacon, 0.5f);
  EXPECT_GT(under.r, under.g + 0.25f) << under.r << " " << under.g << " " << under.b;
  EXPECT_LT(under.g, 0.75f);  // tinted, not washed out
  EXPECT_NEAR(under.g, under.b, 0.03f);
  for (const Color& grey : {far, unlit}) {
    EXPECT_NEAR(grey.r, grey.g, 0.03f) << grey.r << " " << grey.g << " " << grey.b;
    EXPECT_NEAR(grey.g, grey.b, 0.03f);
    EXPECT_GT(grey.g, 0.1f);
  }
  expectColor(far, unlit);  // past its range the beacon adds nothing
  // Between the two the tint fades: halfway is less red than beneath, more than the far side.
  const Color between = pixelAt(lit, 0.42f, 0.5f);
  EXPECT_LT(between.r - between.g, under.r - under.g);
  EXPECT_GT(between.r - between.g, far.r - far.g + 0.02f);
}

TEST_F(WindowDrawing, AnEmptySceneShowsTheSky) {
  engine::Scene scene("Empty");
  const Color sky = centreOf(scene);
  EXPECT_GT(sky.b, sky.r);  // not the black of the bars
}

// The game's own front door: half a second of splash screen, then its picture in a file.
TEST_F(WindowDrawing, TheGameWritesAScreenshotOfItsSplashScreen) {
  namespace fs = std::filesystem;
  const fs::path shot = fs::temp_directory_path() / ("slapduel-shot-" + std::to_string(getpid()) + ".png");
  const auto result = test::runBinary({"--screenshot", shot.string(), "--after", "0.5", "--seed", "1"});
  ASSERT_EQ(result.status, 0) << result.err;
  const platform::sdl::RgbImage image = test::readPng(shot);
  fs::remove(shot);
  ASSERT_GT(image.width, 0);
  // Low on the left the splash's background shows, whatever the window's size.
  const std::size_t at =
      (static_cast<std::size_t>(image.height * 9 / 10) * image.width + image.width / 20) * 3;
  expectColor({image.pixels[at] / 255.0f, image.pixels[at + 1] / 255.0f, image.pixels[at + 2] / 255.0f, 1.0f},
              {0.9f, 0.3f, 0.2f, 1.0f});
}

}  // namespace
