// A landed slap as the runner paints it: the damage number in its accuracy band's colour over the
// opponent's face and the pale damage segment on the opponent's bar; the upgrade buttons greyed
// when the cash cannot buy them. The number is placed with the window's own view of the duel.
// The pictures need video with GL ES 3 and skip themselves without.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/sdl/Camera.h"
#include "presentation/SlapImpact.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PixelCount.h"
#include "window/ScriptShots.h"

namespace {

using test::Box;
using test::pixelsIn;

bool numberGreen(int r, int g, int b) { return g > 200 && r < 140 && b < 140; }
bool damageTrail(int r, int g, int b) { return r > 235 && g > 215 && g < 250 && b > 160 && b < 215; }

TEST(DuelImpactView, PlacesTheNumberWhereTheWindowsViewShowsTheFace) {
  const platform::sdl::CameraView camera = platform::sdl::defaultCamera();
  const platform::sdl::Mat4 toScreen = camera.projection(16.0f / 9.0f) * camera.view();
  for (const engine::Vec3 face :
       {engine::Vec3{0.0f, 1.6f, 1.0f}, engine::Vec3{0.1f, 1.55f, -0.9f}, engine::Vec3{-0.5f, 1.2f, 2.0f}}) {
    const engine::Vec3 ndc = toScreen.transformPoint(face);
    const engine::Vec3 canvas = presentation::SlapImpact::onCanvas(face);
    EXPECT_NEAR(canvas.x, ndc.x * 960.0f, 0.5f);
    EXPECT_NEAR(canvas.y, ndc.y * 540.0f, 0.5f);
  }
}

class DuelImpactShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  }
  test::ScriptShots shots_{"impact"};
};

// The duel's screen with its objective dismissed and no advert in the way, in the tavern: its dark
// wood shows nowhere in the colours looked for (the gym's cream wall is the trail's own colour).
std::string duelWithCash(int cash) {
  return "ads nofill\npref set cash int " + std::to_string(cash) +
         "\nload GamePlayTavern\nrun 1\ncall GamePlay_Script.OKButton_Onclick\nrun 0.5\n";
}

TEST_F(DuelImpactShots, AGoodSlapRaisesAGreenNumberOverTheFaceAndLeavesADamageSegment) {
  std::string script = duelWithCash(300);
  script += shots_.line("before.png");
  script += "press GamePlay_Script\nset PlayerScript.Accuracy.x 0\nset PlayerScript.Power 0.9\n";
  script += "release GamePlay_Script\nframes 6\n";
  script += shots_.line("hit.png");
  const auto result = test::runBinary({"--script", "-", "--seed", "2"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  ASSERT_NE(result.out.find("log Good Accuracy"), std::string::npos);
  // Round the opponent's face, as the window shows it at 1280x720: the number stands beside it.
  const Box overFace{400, 60, 900, 320};
  // The opponent's bar: the right half of the top row.
  const Box opponentBar{870, 28, 1160, 52};
  EXPECT_EQ(pixelsIn(shots_.picture(0), overFace, numberGreen), 0);
  EXPECT_GT(pixelsIn(shots_.picture(1), overFace, numberGreen), 200)
      << "the number shows in the Good band's green";
  EXPECT_EQ(pixelsIn(shots_.picture(0), opponentBar, damageTrail), 0);
  EXPECT_GT(pixelsIn(shots_.picture(1), opponentBar, damageTrail), 300) << "the lost health trails pale";
}

TEST_F(DuelImpactShots, UpgradeButtonsTheCashCannotBuyAreGreyed) {
  std::string script = duelWithCash(0) + "frames 2\n";
  script += shots_.line("broke.png");
  script += duelWithCash(500);
  script += shots_.line("rich.png");
  const auto result = test::runBinary({"--script", "-", "--seed", "2"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  // A corner of the power button, clear of its label.
  const Box corner{24, 504, 34, 512};
  const auto blue = [](int r, int g, int b) { return b > 180 && b > r + 80 && b > g + 50; };
  // Greyed over the floor behind it: no blue left, the channels close together.
  const auto grey = [](int r, int g, int b) {
    return std::abs(r - g) < 30 && std::abs(g - b) < 30 && b <= r + 10;
  };
  const int all = (corner.x1 - corner.x0) * (corner.y1 - corner.y0);
  EXPECT_EQ(pixelsIn(shots_.picture(0), corner, grey), all);
  EXPECT_EQ(pixelsIn(shots_.picture(1), corner, blue), all);
}

}  // namespace
