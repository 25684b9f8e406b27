// A knocked-out fighter falls in one piece, in every room: under the design's pushes on the head
// (several knock-out sequences add theirs up) the head stays on the neck, every bone stays above
// the floor, and the body goes down to the side the pushes direct it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "scenes/registry/SceneList.h"
#include "support/BoneTrace.h"
#include "support/CaseName.h"
#include "support/ScriptRunTest.h"

namespace {

struct KnockOut {
  const char* name;
  const char* room;     // the duel scene
  const char* fighter;  // the class on the one who goes down
  const char* setUp;    // the store's settings that make one hit a knock-out
  const char* power;    // the player's release
  std::uint64_t seed;   // picks the opponent and the slap clip
  float side;           // the world x the pushes throw the body along
};

// Opponent 2 deals the stored hand power + 20; the player's Slap2 leaves 32 knock-out sequences
// stacked on the opponent's head, the hardest case.
constexpr KnockOut kKnockOuts[] = {
    {"Opponent", "GamePlay", "slap", "pref set handPower float 1000\n", "0.9", 4, -1.0f},
    {"Player", "GamePlay", "PlayerScript", "pref set opponentHandPower float 1000\n", "0.1", 2, 1.0f},
    {"OpponentInTheTavern", "GamePlayTavern", "slap", "pref set handPower float 1000\n", "0.9", 4, -1.0f},
    {"PlayerInTheTavern", "GamePlayTavern", "PlayerScript", "pref set opponentHandPower float 1000\n", "0.1",
     2, 1.0f},
    {"OpponentOnTheRooftop", "GamePlayRooftop", "slap", "pref set handPower float 1000\n", "0.9", 4, -1.0f},
    {"PlayerOnTheRooftop", "GamePlayRooftop", "PlayerScript", "pref set opponentHandPower float 1000\n",
     "0.1", 2, 1.0f},
};

void PrintTo(const KnockOut& k, std::ostream* out) { *out << k.name; }

class RagdollHolds : public test::ScriptRunTest, public ::testing::WithParamInterface<KnockOut> {
 protected:
  RagdollHolds() : ScriptRunTest(scenes::gameScenes(), GetParam().seed) {}

  // The fighter's head and neck before the slap, then every bone every three frames for 7.5 s
  // after the release: the knock-out lands within the first second and a half.
  std::vector<test::BoneReading> fall() {
    const KnockOut& k = GetParam();
    const std::string bone = std::string("get ") + k.fighter + ".bone.";
    std::string script = std::string(k.setUp) + "load " + k.room + "\nrun 1\n" + bone + "Head\n" + bone +
                         "Neck\n" +
                         "press GamePlay_Script\nset PlayerScript.Accuracy.x 0\nset PlayerScript.Power " +
                         k.power + "\nrelease GamePlay_Script\n";
    for (int i = 0; i < 150; ++i) {
      script += "frames 3\n";
      for (int b = 0; b < static_cast<int>(engine::HumanBone::Count); ++b)
        script += bone + std::string(engine::boneName(static_cast<engine::HumanBone>(b))) + "\n";
    }
    return test::boneReadings(run(script));
  }
};

TEST_P(RagdollHolds, TheHeadStaysOnTheNeckAndNothingSinksIntoTheFloor) {
  const std::vector<test::BoneReading> readings = fall();
  constexpr int kBones = static_cast<int>(engine::HumanBone::Count);
  ASSERT_EQ(readings.size(), 2u + 150u * kBones);
  const float neckToHead = distance(readings[0].at, readings[1].at);
  const std::string fighter = std::string(GetParam().fighter) + ".bone.";
  std::map<std::string, engine::Vec3> at;
  float worstStretch = 0.0f;
  for (std::size_t i = 2; i < readings.size(); ++i) {
    const test::BoneReading& r = readings[i];
    at[r.asked.substr(fighter.size())] = r.at;
    EXPECT_GT(r.at.y, 0.0f) << r.asked << " under the floor at reading " << (i - 2) / kBones;
    if ((i - 1) % kBones == 0)
      worstStretch = std::max(worstStretch, distance(at["Head"], at["Neck"]) / neckToHead);
  }
  EXPECT_LE(worstStretch, 1.25f) << "the head left the neck";
  // Down, and thrown to the side of the pushes.
  EXPECT_LT(at["Head"].y, 0.5f * readings[0].at.y);
  EXPECT_GT((at["Hips"].x - readings[0].at.x) * GetParam().side, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(BothFightersInEveryRoom, RagdollHolds, ::testing::ValuesIn(kKnockOuts),
                         test::caseName);

}  // namespace
