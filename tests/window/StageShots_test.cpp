// The driving stage as the runner paints it: the police car's lights colouring what is around
// them, red or blue by turns and nothing once switched off; and the finish's award dialog over
// the road. Needs video with GL ES 3 and skips itself without.
#include <gtest/gtest.h>

#include <string>

#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/ScriptShots.h"

namespace {

struct Tint {
  double red = 0, blue = 0;  // summed over the picture: how much redder than blue, and the reverse
};

Tint tintOf(const platform::sdl::RgbImage& image) {
  Tint t;
  for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
    const int r = image.pixels[i], b = image.pixels[i + 2];
    (r > b ? t.red : t.blue) += std::abs(r - b);
  }
  return t;
}

// The share of pixels in the middle third of the picture that differ between the two.
double middleChanged(const platform::sdl::RgbImage& a, const platform::sdl::RgbImage& b) {
  int changed = 0, all = 0;
  for (int y = a.height / 3; y < 2 * a.height / 3; ++y) {
    for (int x = a.width / 3; x < 2 * a.width / 3; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
      changed += (a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1]) ? 1 : 0;
      ++all;
    }
  }
  return static_cast<double>(changed) / all;
}

class StageShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  }
  test::ScriptShots shots_{"stage"};
};

TEST_F(StageShots, ThePoliceLightsColourTheRoadsideRedAndBlueByTurnsAndNothingWhenOff) {
  // The walker stands by the road a little before the police car, the camera behind them.
  std::string script = "load Stage\nframes 2\nmove Walker 5 0 288\nrun 1.5\n";
  script += "set Lights.Number 1\nframes 1\n" + shots_.line("red.png");
  script += "set Lights.Number 2\nframes 1\n" + shots_.line("blue.png");
  script += "call Lights.LightOff\nframes 1\n" + shots_.line("off.png");
  const auto result = test::runBinary({"--script", "-", "--seed", "1"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  const Tint red = tintOf(shots_.picture(0)), blue = tintOf(shots_.picture(1)),
             off = tintOf(shots_.picture(2));
  EXPECT_GT(red.red, off.red * 1.05) << "the red light tints the picture red";
  EXPECT_GT(blue.blue, off.blue * 1.05) << "the blue light tints it blue";
  EXPECT_GT(red.red, blue.red);
  EXPECT_GT(blue.blue, red.blue);
}

TEST_F(StageShots, TheFinishShowsTheAwardDialogOverTheRoad) {
  std::string script =
      "load Stage\nframes 2\ncall GamePlay_Script.enableCarControls\ncall PlayerSeat.GetIn\nrun 1\n";
  script += "move LevelComplete 3.5 0.63 702\nframes 1\n" + shots_.line("before.png");
  script += "contact LevelComplete Environment\nrun 1\n" + shots_.line("award.png");
  const auto result = test::runBinary({"--script", "-", "--seed", "1"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("pref cash="), std::string::npos) << "the award is paid";
  EXPECT_GT(middleChanged(shots_.picture(0), shots_.picture(1)), 0.8)
      << "the dialog covers the middle of the screen";
}

}  // namespace
