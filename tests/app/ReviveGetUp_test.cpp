// A revived player gets back up: the ragdoll's heap on the floor blends back into the idle pose
// at the spawn point within two seconds, and the next slap is thrown from standing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/registry/SceneList.h"
#include "support/BoneTrace.h"
#include "support/ScriptRunTest.h"

namespace {

// Opponent 3 (60 a hit) knocks the player out with its second slap; the video is ready.
constexpr const char* kKnockedOut = R"(load GamePlay
run 1
get PlayerScript.bone.Head
press GamePlay_Script
set PlayerScript.Accuracy.x 200
set PlayerScript.Power 0.1
release GamePlay_Script
run 4
press GamePlay_Script
set PlayerScript.Accuracy.x 200
set PlayerScript.Power 0.1
release GamePlay_Script
run 3
get PlayerScript.bone.Head
call GameOverScript.Revive_Yes
)";

class ReviveGetUp : public test::ScriptRunTest {
 protected:
  ReviveGetUp() : ScriptRunTest(scenes::gameScenes(), 1) {}

  // The head's height at every reading, in order: standing, heaped, then what `then` reads.
  std::vector<float> heads(const std::string& then) {
    std::vector<float> heights;
    for (const test::BoneReading& r : test::boneReadings(run(std::string(kKnockedOut) + then)))
      if (r.asked == "PlayerScript.bone.Head") heights.push_back(r.at.y);
    return heights;
  }
};

TEST_F(ReviveGetUp, TheHeadIsBackAtItsStandingHeightWithinTwoSeconds) {
  const std::vector<float> y =
      heads("run 2\nget PlayerScript.bone.Head\nrun 3\nget PlayerScript.bone.Head\n");
  ASSERT_EQ(y.size(), 4u);
  const float standing = y[0];
  EXPECT_LT(y[1], 0.5f * standing) << "the knock-out put the player down";
  EXPECT_NEAR(y[2], standing, 0.1f * standing) << "two seconds after the revive";
  EXPECT_NEAR(y[3], standing, 0.1f * standing) << "and stays up";
}

TEST_F(ReviveGetUp, TheNextSlapIsThrownFromStanding) {
  std::string slap = "run 2\npress GamePlay_Script\nset PlayerScript.Power 0.9\nrelease GamePlay_Script\n";
  for (int i = 0; i < 8; ++i) slap += "frames 6\nget PlayerScript.bone.Head\n";
  const std::vector<float> y = heads(slap);
  ASSERT_EQ(y.size(), 10u);
  for (std::size_t i = 2; i < y.size(); ++i)
    EXPECT_GT(y[i], 0.8f * y[0]) << "reading " << i << " of the slap";
}

}  // namespace
