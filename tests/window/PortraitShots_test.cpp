// The duel's icons as the runner paints them: the portraits rendered from the fighters at the
// window's start, not plain white squares; and no two looks share a portrait. Needs video with
// GL ES 3 (a display or Xvfb) and skips itself without.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptScreenshot.h"
#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/kit/Characters.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// A widget's rectangle of a picture, rows top to bottom.
struct Patch {
  int width = 0;
  std::vector<Rgb> pixels;
};

// The pixels of a widget's rectangle in a picture of the runner's size, less a rim for blending.
Patch pixelsOf(const platform::sdl::RgbImage& image, const engine::Rect& reference) {
  const float s = static_cast<float>(image.width) / engine::Canvas::kReferenceWidth;
  const int x0 = static_cast<int>(reference.x * s) + 2, y0 = static_cast<int>(reference.y * s) + 2;
  const int x1 = static_cast<int>((reference.x + reference.width) * s) - 2;
  const int y1 = static_cast<int>((reference.y + reference.height) * s) - 2;
  Patch out{.width = x1 - x0, .pixels = {}};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
      out.pixels.push_back({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
    }
  }
  return out;
}

// Warm and light, red over green over blue: every look's skin under the portrait's lamp.
bool skinLike(Rgb p) { return p.r > 110 && p.r > p.g + 12 && p.g > p.b + 8 && p.r - p.b < 150; }
bool nearWhite(Rgb p) { return p.r > 235 && p.g > 235 && p.b > 235; }

class PortraitShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    registerGameTypes();
    session_ = std::make_unique<app::GameSession>(app::SessionOptions{
        .storeFile = store_.file(), .scenes = scenes::gameScenes(), .seed = 2, .ads = &ads_});
    ads_.setFill(platform::AdFill::NoFill);
    session_->engine().scenes().loadScene("GamePlay");
    run(1.0f);
    for (engine::GameObject* object : scene().allObjects()) {
      if (auto* found = object->getComponent<GamePlay_Script>()) duel_ = found;
    }
    ASSERT_NE(duel_, nullptr);
    duel_->OKButton_Onclick();  // the objective's dialog off the screen
    run(0.5f);
    camera_ = std::make_unique<app::ScriptCamera>(ads_);
  }
  engine::Scene& scene() { return *session_->engine().scene(); }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  engine::Image& playerIcon() { return *duel_->PlayerIcon->getComponent<engine::Image>(); }
  Patch iconPixels(const std::string& name) {
    const fs::path file =
        fs::temp_directory_path() / ("slapduel-portrait-" + std::to_string(getpid()) + name);
    camera_->shoot(&scene(), file);
    const platform::sdl::RgbImage image = test::readPng(file);
    fs::remove(file);
    return pixelsOf(image, playerIcon().screenRect());
  }

  platform::TempStore store_;
  platform::SimulatedAdNetwork ads_;
  std::unique_ptr<app::GameSession> session_;
  GamePlay_Script* duel_ = nullptr;
  std::unique_ptr<app::ScriptCamera> camera_;
};

TEST_F(PortraitShots, ThePlayersIconShowsItsFightersFace) {
  ASSERT_FALSE(playerIcon().sprite.empty());
  const std::vector<Rgb> shown = iconPixels("shown.png").pixels;
  ASSERT_GT(shown.size(), 1000u);
  std::set<int> colours;
  int skin = 0, white = 0;
  for (const Rgb p : shown) {
    colours.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
    skin += skinLike(p);
    white += nearWhite(p);
  }
  EXPECT_GE(colours.size(), 8u) << "one flat colour is no portrait";
  EXPECT_GT(skin, static_cast<int>(shown.size() / 50)) << "the face's skin shows";
  EXPECT_LT(white, static_cast<int>(shown.size() / 3)) << "still a white square";
}

// All fourteen looks in a row, as a player scans them: no two portraits alike. With
// SLAPDUEL_KEEP_SHOTS naming a folder, the row is left there as portrait-row.png.
TEST_F(PortraitShots, EveryLookInARowHasAPortraitOfItsOwn) {
  std::vector<scenes::Look> looks(scenes::characterLooks().begin(), scenes::characterLooks().end());
  looks.insert(looks.end(), scenes::opponentLooks().begin(), scenes::opponentLooks().end());
  std::vector<Patch> pictures;
  for (const auto& look : looks) {
    playerIcon().sprite = std::string(look.portrait);
    pictures.push_back(iconPixels(std::string(look.portrait) + ".png"));
    ASSERT_EQ(pictures.back().pixels.size(), pictures.front().pixels.size());
  }
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      int differ = 0;
      for (std::size_t p = 0; p < pictures[a].pixels.size(); ++p) {
        const Rgb x = pictures[a].pixels[p], y = pictures[b].pixels[p];
        differ += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 60;
      }
      EXPECT_GT(differ, static_cast<int>(pictures[a].pixels.size() / 10))
          << looks[a].portrait << " and " << looks[b].portrait << " look alike";
    }
  }
  if (const char* folder = std::getenv("SLAPDUEL_KEEP_SHOTS")) {
    const int width = pictures.front().width;
    const int height = static_cast<int>(pictures.front().pixels.size()) / width;
    platform::sdl::RgbImage row{
        .width = width * static_cast<int>(pictures.size()), .height = height, .pixels = {}};
    row.pixels.resize(static_cast<std::size_t>(row.width) * height * 3);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t p = 0; p < pictures[i].pixels.size(); ++p) {
        const std::size_t at = ((p / width) * row.width + i * width + p % width) * 3;
        row.pixels[at] = static_cast<std::uint8_t>(pictures[i].pixels[p].r);
        row.pixels[at + 1] = static_cast<std::uint8_t>(pictures[i].pixels[p].g);
        row.pixels[at + 2] = static_cast<std::uint8_t>(pictures[i].pixels[p].b);
      }
    }
    platform::sdl::writePng(fs::path(folder) / "portrait-row.png", row);
  }
}

}  // namespace
