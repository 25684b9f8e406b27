// The stage through the runner, one short script per case: the finish award's distance and
// damage bands, and where the countdown starts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/RunBinary.h"

namespace {

// The trace of `script` run on a fresh stage.
std::string runOnStage(const std::string& script) {
  // One frame runs before the script's own lines, so they act on a stage that has started. The
  // countdown cases build their script themselves because they need lines ahead of that frame.
  const auto result = test::runBinary({"--script", "-", "--seed", "1"}, "load Stage\nframes 1\n" + script);
  // Not fatal, so the trace is still returned and the caller's checks can print it.
  EXPECT_EQ(result.status, 0) << result.err;
  return result.out;
}

// The space in front and the newline behind pin the match to the end of a trace line: "= 70" is
// not found in "= 700" or "= 70%".
bool has(const std::string& trace, const std::string& line) {
  return trace.find(" " + line + "\n") != std::string::npos;
}

// One finish: how far the car got, its damage in percent, and the two sums expected for them. The
// test adds 5 to the distance to get the z to move to, so 500 becomes z 505.
struct AwardCase {
  float distance;  // from the start point, which is at z 5
  int damage;
  // 570 between 500 and 850, 700 above 850, and 400 for the rest, both edges included.
  int forDistance;
  // 300 from 1 to 49 percent, 200 from 51 to 69, 150 from 71 to 79, and 70 for the rest.
  int forDamage;
};

void PrintTo(const AwardCase& c, std::ostream* out) {
  *out << "distance " << c.distance << " damage " << c.damage;
}

class FinishAward : public ::testing::TestWithParam<AwardCase> {};

TEST_P(FinishAward, PaysTheBandsOfTheDistanceAndTheDamage) {
  const AwardCase& c = GetParam();
  // Cash, place and damage are set before the contact because the contact works out and pays the
  // award; the texts are read after it. For distance 600 and damage 49 they show $570, 300, 49%
  // and $870.
  const std::string trace = runOnStage(
      "pref set cash int 1000\nmove LevelComplete 0 0 " + std::to_string(c.distance + 5.0f) +
      "\nset GamePlay_Script.damage " + std::to_string(c.damage) + "\ncontact LevelComplete Environment\n" +
      "get LevelComplete.distanceCash_Text\nget LevelComplete.damageCash_Text\n" +
      "get LevelComplete.damagePercentage_Text\nget LevelComplete.totalCash_Text\n");
  const int total = c.forDistance + c.forDamage;
  EXPECT_TRUE(has(trace, "get LevelComplete.distanceCash_Text = $" + std::to_string(c.forDistance))) << trace;
  EXPECT_TRUE(has(trace, "get LevelComplete.damageCash_Text = " + std::to_string(c.forDamage))) << trace;
  EXPECT_TRUE(has(trace, "get LevelComplete.damagePercentage_Text = " + std::to_string(c.damage) + "%"))
      << trace;
  EXPECT_TRUE(has(trace, "get LevelComplete.totalCash_Text = $" + std::to_string(total))) << trace;
  // Starting from 1000 shows that the award is added to the cash and does not replace it: 1000 +
  // 870 gives 1870.
  EXPECT_TRUE(has(trace, "pref cash=" + std::to_string(1000 + total))) << trace;
}

// Exactly 500 and 850 fall to 400; 50 and 70 percent to 70, as do 0 and 80 and above.
INSTANTIATE_TEST_SUITE_P(Bands, FinishAward,
                         ::testing::Values(AwardCase{500.0f, 0, 400, 70}, AwardCase{500.5f, 1, 570, 300},
                                           AwardCase{600.0f, 49, 570, 300}, AwardCase{849.5f, 50, 570, 70},
                                           AwardCase{850.0f, 51, 400, 200}, AwardCase{850.5f, 69, 700, 200},
                                           AwardCase{100.0f, 70, 400, 70}, AwardCase{695.0f, 71, 570, 150},
                                           AwardCase{1200.0f, 75, 700, 150}, AwardCase{20.0f, 79, 400, 150},
                                           AwardCase{500.0f, 80, 400, 70}, AwardCase{850.0f, -5, 400, 70}),
                         test::caseName);

// The two script parts are pasted in as they are, so each is either empty or ends its last line
// with a newline.
struct StartCase {
  const char* name;
  const char* before;  // lines between the load and the first frame
  const char* after;   // lines after it
  // Minutes, then seconds in two digits with the fraction dropped: 1000 is 16 * 60 + 40 and shows
  // 16:40, while 59.6 shows 0:59 and is not rounded up to 1:00.
  const char* shown;
};

class CountdownStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(CountdownStart, ShowsTheTimeItStartsFrom) {
  const StartCase& c = GetParam();
  // A level number has to be set before the first frame, when the countdown picks its time. Calls
  // on the running countdown come after that frame, so that its start does not overwrite them.
  const auto result =
      test::runBinary({"--script", "-", "--seed", "1"}, std::string("load Stage\n") + c.before +
                                                            "frames 1\n" + c.after + "get Countdown.text\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(has(result.out, std::string("get Countdown.text = ") + c.shown)) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CountdownStart,
    ::testing::Values(StartCase{"LevelOne", "state set levelNo 1\n", "", "0:45"},
                      StartCase{"LevelFive", "state set levelNo 5\n", "", "0:30"},
                      StartCase{"LastLevel", "state set levelNo 10\n", "", "0:30"},
                      StartCase{"PastTheTable", "state set levelNo 11\n", "", "0:30"},
                      StartCase{"NoLevel", "state set levelNo 0\n", "", "16:40"},
                      StartCase{"AThousandSeconds", "", "call Countdown.startTimer 1000\n", "16:40"},
                      StartCase{"JustUnderAMinute", "", "call Countdown.startTimer 59.6\n", "0:59"},
                      StartCase{"MoreTime", "", "call GameOverScript.GetMoreTime\n", "0:59"},
                      StartCase{"RewardedTime", "", "call Countdown.GiveRewardedTime\n", "0:30"}),
    test::caseName);

}  // namespace
