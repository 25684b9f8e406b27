// A knock-out replayed as a player's window shows it: a duel's last slap knocks the opponent out,
// the window's replay of the kept poses plays from its own camera between black bars under a
// REPLAY mark, and it moves on every frame at its slow speed, blended between the kept frames.
// Needs video with GL ES 3 (a display or Xvfb) and skips itself without. With SLAPDUEL_KEEP_SHOTS
// naming a folder, the pictures are left there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/GameSession.h"
#include "app/KnockoutReplay.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "platform/ReplayCue.h"
#include "platform/TempStore.h"
#include "platform/ads/AdFill.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/Window.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "support/TestScene.h"
#include "window/GlWindowProbe.h"
#include "window/PixelCount.h"

namespace {

namespace fs = std::filesystem;
using app::KnockoutReplay;
using platform::sdl::RgbImage;
using test::Box;
using test::pixelsIn;

int differing(const RgbImage& a, const RgbImage& b, Box box) {
  int count = 0;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
      int d = 0;
      for (int c = 0; c < 3; ++c) d += std::abs(a.pixels[i + c] - b.pixels[i + c]);
      count += d > 24 ? 1 : 0;
    }
  }
  return count;
}

class KnockoutReplayShots : public ::testing::Test {
 protected:
  static constexpr int kW = 1280, kH = 720;

  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    registerGameTypes();
    platform::replayCue().take();
    window_ = std::make_unique<platform::sdl::Window>(
        platform::sdl::WindowOptions{.width = kW, .height = kH, .hidden = true});
    painter_ = std::make_unique<platform::sdl::FramePainter>(*window_, nullptr);
    session_ = std::make_unique<app::GameSession>(app::SessionOptions{
        .storeFile = store_.file(), .scenes = scenes::gameScenes(), .seed = 2, .ads = &ads_});
  }
  void TearDown() override {
    session_.reset();
    painter_.reset();
    window_.reset();
  }
  engine::Scene& scene() { return *session_->engine().scene(); }
  // The window's order: the frame's game steps, then the replay's look at them. The stand-in
  // wall clock keeps the game's pace.
  void frame() {
    session_->frame();
    replay_.afterSteps(&scene(), engine::Time::unscaledTime(), engine::Time::unscaledTime());
  }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += app::GameSession::kFrameSeconds) frame();
  }
  RgbImage shoot(const std::string& name, double wall) {
    painter_->paint(replay_.picture(wall), replay_.camera(wall), replay_.marks(wall));
    return keep(name);
  }
  RgbImage shootLive(const std::string& name) {
    painter_->paint(&scene());
    return keep(name);
  }
  RgbImage keep(const std::string& name) {
    RgbImage image = window_->readBackBuffer();
    window_->swap();
    if (const char* folder = std::getenv("SLAPDUEL_KEEP_SHOTS"))
      platform::sdl::writePng(fs::path(folder) / name, image);
    return image;
  }

  platform::TempStore store_;
  platform::SimulatedAdNetwork ads_;
  std::unique_ptr<platform::sdl::Window> window_;
  std::unique_ptr<platform::sdl::FramePainter> painter_;
  std::unique_ptr<app::GameSession> session_;
  KnockoutReplay replay_{true};
};

struct Ending {
  const char* name;
  bool playerWins;  // else the opponent's slap back knocks the player out
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class KnockoutReplayEndings : public KnockoutReplayShots, public ::testing::WithParamInterface<Ending> {};

TEST_P(KnockoutReplayEndings, TheLastSlapReplaysSlowlyFromTheSideUnderAReplayMark) {
  const Ending& ending = GetParam();
  const std::string name = ending.name;
  ads_.setFill(platform::AdFill::NoFill);  // no revive on offer: the knock-out decides
  session_->engine().scenes().loadScene("GamePlay");
  run(1.0);
  auto* match = test::all<GamePlay_Script>(scene()).at(0);
  match->OKButton_Onclick();
  run(0.5);
  PlayerScript& player = *match->Plyrscript;
  // One good slap ends it, or the opponent's answer to a poor one.
  if (ending.playerWins) {
    player.CurrentHealth = 5.0f;  // the opponent's
  } else {
    player.opponentScrip->CurrentHealth = 1.0f;  // the player's
  }
  match->OnPointerDown();
  frame();
  engine::Transform& cursor = player.Accuracy->gameObject().transform();
  cursor.setLocalPosition(
      {ending.playerWins ? 0.0f : 200.0f, cursor.localPosition().y, cursor.localPosition().z});
  player.Power->setValue(ending.playerWins ? 0.9f : 0.1f);
  match->OnPointerUp();
  for (int i = 0; i < 60 * 12 && replay_.state() != KnockoutReplay::State::Playing; ++i) frame();
  ASSERT_EQ(replay_.state(), KnockoutReplay::State::Playing) << "no replay within 12 s of the last slap";
  const double start = engine::Time::unscaledTime();
  const RgbImage live = shootLive(name + "-live.png");

  // Mid-fall, where the fallen fighter moves fastest: three frames a sixtieth of a second apart.
  const double fall = start + (KnockoutReplay::kBeforeHit + 0.1) / KnockoutReplay::kSpeed;
  const RgbImage shot = shoot(name + "-frame.png", fall);
  const RgbImage next = shoot(name + "-frame-next.png", fall + 1.0 / 60.0);
  const RgbImage third = shoot(name + "-frame-third.png", fall + 2.0 / 60.0);
  for (double wall = 0.0; wall < replay_.wallSeconds(); wall += 0.5)
    shoot(name + "-sequence-" + std::to_string(static_cast<int>(wall * 10)) + ".png", start + wall);

  // The bars: black across the top right of the mark and along the bottom left of the hint.
  const auto dark = [](int r, int g, int b) { return r + g + b < 40; };
  EXPECT_EQ(pixelsIn(shot, {700, 4, 1270, 54}, dark), 570 * 50);
  EXPECT_EQ(pixelsIn(shot, {10, 670, 900, 716}, dark), 890 * 46);
  // The mark: a red light and white letters in the top bar.
  EXPECT_GT(pixelsIn(shot, {30, 18, 56, 44}, [](int r, int g, int b) { return r > 200 && g < 80 && b < 80; }),
            150);
  EXPECT_GT(
      pixelsIn(shot, {62, 10, 220, 52}, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }),
      300);
  // Between the bars a scene, not a blank: and not the duel's own view.
  const Box picture{0, 70, kW, kH - 70};
  std::set<int> colours;
  for (int y = picture.y0; y < picture.y1; y += 7)
    for (int x = 0; x < kW; x += 7) {
      const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 3;
      colours.insert(shot.pixels[i] >> 3 << 10 | shot.pixels[i + 1] >> 3 << 5 | shot.pixels[i + 2] >> 3);
    }
  EXPECT_GT(colours.size(), 40u);
  EXPECT_GT(differing(live, shot, picture), kW * (picture.y1 - picture.y0) / 3) << "another camera";
  // It moves on every frame though the game kept a pose only every fourth of them at this speed.
  EXPECT_GT(differing(shot, next, picture), 200);
  EXPECT_GT(differing(next, third, picture), 200);
  EXPECT_LT(differing(shot, next, picture), differing(shot, shoot("later.png", fall + 0.5), picture))
      << "small steps: slow motion";
}

INSTANTIATE_TEST_SUITE_P(Duels, KnockoutReplayEndings,
                         ::testing::Values(Ending{"win", true}, Ending{"loss", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
