// Pictures of the character screen through the runner's screenshot command: the padlock shows on
// a locked fighter only, and the not-enough-cash dialog shades the screen under its panel. They
// need video with GL ES 3 (a display or Xvfb) and skip themselves without.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/Window.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// A point of the 1920x1080 canvas, measured from its centre with y upwards as the scene lays
// widgets out, in a 1280x720 picture.
Rgb at(const platform::sdl::RgbImage& image, float canvasX, float canvasY) {
  const int x = static_cast<int>((960.0f + canvasX) * static_cast<float>(image.width) / 1920.0f);
  const int y = static_cast<int>((540.0f - canvasY) * static_cast<float>(image.height) / 1080.0f);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 3;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string text(Rgb c) {
  std::ostringstream out;
  out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  return out.str();
}

constexpr Rgb kPadlockGold{255, 204, 25};          // the lock's body, drawn unlit
constexpr float kPadlockX = -525, kPadlockY = 70;  // beside the keyhole
constexpr float kBuyX = 650, kBuyY = -380;         // low on the buy button, clear of its words
constexpr float kPanelX = -400, kPanelY = -350;    // the dialog's panel, clear of its words

class CarSelectionShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  }

  static fs::path shot(const std::string& name) {
    std::ostringstream file;
    file << "slapduel-carsel-shot-" << getpid() << "-" << name;
    return fs::temp_directory_path() / file.str();
  }
  // Runs the script, whose lines name the shots by these paths, and reads them back.
  static std::vector<platform::sdl::RgbImage> shoot(const std::string& script,
                                                    const std::vector<fs::path>& files) {
    const auto result = test::runBinary({"--script", "-", "--seed", "4"}, script);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<platform::sdl::RgbImage> images;
    for (const fs::path& file : files) {
      images.push_back(test::readPng(file));
      fs::remove(file);
    }
    return images;
  }
};

TEST_F(CarSelectionShots, APadlockShowsOnALockedFighterOnly) {
  const fs::path owned = shot("owned.png"), locked = shot("locked.png");
  std::ostringstream script;
  script << "load CarSelection\nrun 1\nscreenshot " << owned.string() << "\n"
         << "call CarSelectionScript.NextCar\nrun 0.1\nscreenshot " << locked.string() << "\n";
  const auto images = shoot(script.str(), {owned, locked});
  ASSERT_EQ(images.size(), 2u);
  const Rgb onOwned = at(images[0], kPadlockX, kPadlockY);
  const Rgb onLocked = at(images[1], kPadlockX, kPadlockY);
  EXPECT_TRUE(near(onLocked, kPadlockGold, 12)) << text(onLocked);
  EXPECT_FALSE(near(onOwned, kPadlockGold, 40)) << text(onOwned);
}

TEST_F(CarSelectionShots, TheNotEnoughCashDialogShadesTheScreenUnderItsPanel) {
  const fs::path before = shot("before.png"), dialog = shot("dialog.png");
  std::ostringstream script;
  script << "load CarSelection\nrun 1\ncall CarSelectionScript.NextCar\nrun 0.1\n"
         << "screenshot " << before.string() << "\n"
         << "call CarSelectionScript.PurchaseCar\nrun 0.5\nscreenshot " << dialog.string() << "\n";
  const auto images = shoot(script.str(), {before, dialog});
  ASSERT_EQ(images.size(), 2u);
  const Rgb buyBefore = at(images[0], kBuyX, kBuyY);
  const Rgb buyUnder = at(images[1], kBuyX, kBuyY);
  EXPECT_GT(buyBefore.r, 200) << "the buy button is orange: " << text(buyBefore);
  EXPECT_LT(buyUnder.r * 2, buyBefore.r) << text(buyBefore) << " then " << text(buyUnder);
  const Rgb panel = at(images[1], kPanelX, kPanelY);
  EXPECT_TRUE(near(panel, {31, 36, 56}, 12)) << text(panel);
}

}  // namespace
