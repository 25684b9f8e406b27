// The runner's `screenshot` command through the real binary. The pictures need video with GL ES 3
// (a display, Xvfb, or SDL's offscreen EGL driver) and skip themselves without; the failure
// without one is checked everywhere, on SDL's dummy driver.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdl/Window.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;

fs::path shotFile(const std::string& name) {
  return fs::temp_directory_path() / ("slapduel-script-shot-" + std::to_string(getpid()) + "-" + name);
}

// How many different colours the picture holds.
std::size_t colourCount(const platform::sdl::RgbImage& image) {
  std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> colours;
  for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
    colours.emplace(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]);
  }
  return colours.size();
}

class ScriptScreenshot : public ::testing::Test {
 protected:
  static test::RunResult runScript(const std::string& script) {
    return test::runBinary({"--script", "-", "--seed", "3"}, script);
  }
};

TEST_F(ScriptScreenshot, PaintsTheSceneAfterTwoSecondsIntoAPngOfTheDefaultSize) {
  if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  const fs::path shot = shotFile("menu.png");
  const auto result = runScript("boot\nrun 2\nscreenshot \"" + shot.string() + "\"\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const platform::sdl::RgbImage image = test::readPng(shot);
  fs::remove(shot);
  EXPECT_EQ(image.width, 1280);
  EXPECT_EQ(image.height, 720);
  EXPECT_GT(colourCount(image), 2u) << "a flat picture";
}

TEST_F(ScriptScreenshot, EachShotShowsTheSceneOfItsMomentAndTheGameRunsAsWithout) {
  if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  const fs::path early = shotFile("early.png");
  const fs::path late = shotFile("late.png");
  const std::string with =
      "boot\nframes 6\nscreenshot " + early.string() + "\nrun 2\nscreenshot " + late.string() + "\nrun 1\n";
  const auto shooting = runScript(with);
  const auto plain = runScript("boot\nframes 6\nrun 2\nrun 1\n");
  ASSERT_EQ(shooting.status, 0) << shooting.err;
  ASSERT_EQ(plain.status, 0) << plain.err;
  // Painting reads the game and changes nothing in it: the traces are the same, line for line.
  EXPECT_EQ(shooting.out, plain.out);
  const platform::sdl::RgbImage a = test::readPng(early);
  const platform::sdl::RgbImage b = test::readPng(late);
  fs::remove(early);
  fs::remove(late);
  ASSERT_EQ(a.width, b.width);
  EXPECT_NE(a.pixels, b.pixels) << "the splash screen and the menu gave the same picture";
}

// Without GL the lines before the screenshot have run headless, and its own line is named.
TEST_F(ScriptScreenshot, WithoutADisplayTheScreenshotLineFailsByNumber) {
  const fs::path shot = shotFile("none.png");
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  const auto result = runScript("boot\nrun 2\n\nscreenshot " + shot.string() + "\nrun 1\n");
  ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 4: screenshot needs a display"), std::string::npos) << result.err;
  EXPECT_NE(result.out.find(" scene MainMenu\n"), std::string::npos) << result.out;
  EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
