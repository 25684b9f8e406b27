// Pictures of the character screen's fighters: each face's eyes are drawn where its head is, dark
// pupils on white, and the fighters one after another do not look alike. The eyes' places come
// from the scene through the window's camera, so a change of stand or pose moves them along.
// Needs video with GL ES 3 (a display or Xvfb) and skips itself without.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptScreenshot.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/Camera.h"
#include "presentation/FighterFace.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

struct Pixel {
  int r = 0, g = 0, b = 0;
  int sum() const { return r + g + b; }
};

Pixel at(const platform::sdl::RgbImage& image, Vec3 p) {
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 3;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

// An eye as the picture should show it: the pupil's centre and a point of the white beside it.
struct EyeOnScreen {
  Vec3 pupil, white;
};

class FighterFaceShots : public test::GameSessionTest {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    openGame(4, {.ads = &ads_});
    session_->engine().scenes().loadScene("CarSelection");
    run(1.0f);
    for (engine::GameObject* object : scene().allObjects()) {
      if (auto* found = object->getComponent<CarSelectionScript>()) screen_ = found;
    }
    ASSERT_NE(screen_, nullptr);
    camera_ = std::make_unique<app::ScriptCamera>(ads_);
  }
  presentation::FighterFace& shownFace() {
    engine::GameObject& fighter = *screen_->armyTanks.at(static_cast<std::size_t>(screen_->shownCar()));
    const auto faces = fighter.getComponentsInChildren<presentation::FighterFace>(false);
    EXPECT_EQ(faces.size(), 1u);
    return *faces.at(0);
  }
  // A picture with the shown fighter's eyes open (a blink lasts a few frames).
  platform::sdl::RgbImage shoot(const std::string& name) {
    for (int i = 0; i < 60 && shownFace().blinking(); ++i) session_->frame();
    const fs::path file =
        fs::temp_directory_path() / ("slapduel-face-shot-" + std::to_string(getpid()) + name);
    camera_->shoot(&scene(), file);
    platform::sdl::RgbImage image = test::readPng(file);
    fs::remove(file);
    return image;
  }
  std::vector<EyeOnScreen> eyesOnScreen() {
    const platform::sdl::CameraView view = platform::sdl::sceneCamera(scene());
    const float w = engine::screenShape().width, h = engine::screenShape().height;
    const platform::sdl::Mat4 toScreen = view.projection(w / h) * view.view();
    const auto onScreen = [&](Vec3 world) {
      const Vec3 ndc = toScreen.transformPoint(world);
      return Vec3{(ndc.x + 1) / 2 * w, (1 - ndc.y) / 2 * h, 0};
    };
    presentation::FighterFace& face = shownFace();
    const engine::Transform& t = face.transform();
    std::vector<EyeOnScreen> eyes;
    for (int index : face.eyeShapes) {
      const engine::Shape& white = face.renderer->shapes.at(static_cast<std::size_t>(index));
      const engine::Shape& pupil = face.renderer->shapes.at(static_cast<std::size_t>(index + 1));
      // Three quarters of the way from the white's centre to its outer rim, clear of the pupil.
      const Vec3 rim = white.offset + Vec3{white.offset.x > 0 ? 1.0f : -1.0f, 0, 0} * (white.size.x * 0.38f);
      eyes.push_back({onScreen(t.transformPoint(pupil.offset)), onScreen(t.transformPoint(rim))});
    }
    return eyes;
  }

  platform::SimulatedAdNetwork ads_;
  CarSelectionScript* screen_ = nullptr;
  std::unique_ptr<app::ScriptCamera> camera_;
};

TEST_F(FighterFaceShots, EachFighterLooksOutOfTheStandWithDarkPupilsOnWhite) {
  std::vector<platform::sdl::RgbImage> shots;
  for (int shown = 0; shown < 3; ++shown) {
    const auto image = shoot(std::to_string(shown) + ".png");
    const auto eyes = eyesOnScreen();
    ASSERT_EQ(eyes.size(), 2u);
    EXPECT_GT(std::abs(eyes[0].pupil.x - eyes[1].pupil.x), 3.0f) << "the eyes sit apart on the picture";
    for (const EyeOnScreen& eye : eyes) {
      const Pixel pupil = at(image, eye.pupil), white = at(image, eye.white);
      EXPECT_LT(pupil.sum(), 180) << "fighter " << shown << " pupil at " << eye.pupil.x << ", "
                                  << eye.pupil.y;
      EXPECT_GT(white.sum(), pupil.sum() + 250)
          << "fighter " << shown << " white at " << eye.white.x << ", " << eye.white.y;
    }
    shots.push_back(image);
    screen_->NextCar();
    run(0.2f);
  }
  // One after another on the same stand, no two pictures of the fighter are alike.
  for (std::size_t i = 1; i < shots.size(); ++i) {
    int differ = 0;
    for (std::size_t p = 0; p < shots[i].pixels.size(); p += 3 * 7) {
      differ += std::abs(shots[i].pixels[p] - shots[i - 1].pixels[p]) > 40;
    }
    EXPECT_GT(differ, 400) << "fighters " << i - 1 << " and " << i;
  }
}

}  // namespace
