// Each duel room as the runner paints it, dressed and bare: its props and crowd must fill most of
// the picture behind the fighters, by day and by night, or the room is a coloured box again.
// Needs video with GL ES 3 and skips itself without.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/ScriptShots.h"

namespace {

// Above the table, below the top bar: where the far wall, the crowd and the props show.
constexpr int kTop = 60, kBottom = 330;

// The share of that band whose colour the dressing changed.
double dressedShare(const platform::sdl::RgbImage& dressed, const platform::sdl::RgbImage& bare) {
  int changed = 0, all = 0;
  for (int y = kTop; y < kBottom; ++y) {
    for (int x = 0; x < dressed.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * dressed.width + x) * 3;
      int apart = 0;
      for (int c = 0; c < 3; ++c) apart += std::abs(dressed.pixels[i + c] - bare.pixels[i + c]);
      changed += apart > 24 ? 1 : 0;
      ++all;
    }
  }
  return static_cast<double>(changed) / all;
}

struct Room {
  const char* scene;
  int level;  // odd levels are fought by day, even ones by night
};

class RoomDressingShots : public ::testing::TestWithParam<Room> {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  }
  test::ScriptShots shots_{"rooms"};
};

TEST_P(RoomDressingShots, PropsAndCrowdFillMostOfThePictureBehindTheFighters) {
  const Room room = GetParam();
  std::string script = "ads nofill\nstate set levelNo " + std::to_string(room.level) + "\nload " +
                       room.scene + "\nrun 1\ncall GamePlay_Script.OKButton_Onclick\nrun 0.5\n";
  script += shots_.line("dressed.png");
  script += "set Crowd.props false\nset Crowd.spectators false\nframes 1\n" + shots_.line("bare.png");
  const auto result = test::runBinary({"--script", "-", "--seed", "2"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  const double share = dressedShare(shots_.picture(0), shots_.picture(1));
  EXPECT_GT(share, 0.45) << room.scene << " by " << (room.level % 2 ? "day" : "night") << ": only " << share
                         << " of the picture behind the fighters is props or crowd";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDressingShots,
                         ::testing::Values(Room{"GamePlay", 1}, Room{"GamePlay", 2},
                                           Room{"GamePlayTavern", 1}, Room{"GamePlayTavern", 2},
                                           Room{"GamePlayRooftop", 1}, Room{"GamePlayRooftop", 2}),
                         [](const auto& shown) {
                           return std::string(shown.param.scene) + (shown.param.level % 2 ? "Day" : "Night");
                         });

}  // namespace
