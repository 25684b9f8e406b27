// `get CLASS.bone.NAME` on both fighters of a duel: every named point prints, the body stands the
// right way up, the head's point is the skull's centre, and a wrong name is
// refused before the script runs.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scenes/registry/SceneList.h"
#include "support/BoneTrace.h"
#include "support/CaseName.h"
#include "support/ScriptRunTest.h"

namespace {

constexpr const char* kFighters[] = {"PlayerScript", "slap"};
constexpr const char* kPoints[] = {"Hips",     "Spine",     "Neck",     "Head",
                                   "LeftHand", "RightHand", "LeftFoot", "RightFoot"};

class FighterBones : public test::ScriptRunTest, public ::testing::WithParamInterface<const char*> {
 protected:
  FighterBones() : ScriptRunTest(scenes::gameScenes(), 1) {}

  // Every point of the fighter, a second into the duel, by name.
  std::map<std::string, engine::Vec3> standing(const std::string& fighter) {
    std::string script = "load GamePlay\nrun 1\n";
    for (const char* point : kPoints) script += "get " + fighter + ".bone." + point + "\n";
    std::map<std::string, engine::Vec3> at;
    for (const test::BoneReading& r : test::boneReadings(run(script)))
      at[r.asked.substr(r.asked.rfind('.') + 1)] = r.at;
    return at;
  }
};

TEST_P(FighterBones, EveryPointPrintsAndTheBodyStandsUpright) {
  const auto at = standing(GetParam());
  ASSERT_EQ(at.size(), std::size(kPoints));
  EXPECT_GT(at.at("Head").y, at.at("Neck").y);
  EXPECT_GT(at.at("Neck").y, at.at("Spine").y);
  EXPECT_GT(at.at("Spine").y, at.at("Hips").y);
  for (const char* foot : {"LeftFoot", "RightFoot"}) {
    EXPECT_GT(at.at("Hips").y, at.at(foot).y + 0.5f) << foot;
    EXPECT_GE(at.at(foot).y, 0.0f) << foot << " below the floor";
  }
  // A grown-up's head, hands between the knees and the crown, everything within arm's reach.
  EXPECT_GT(at.at("Head").y, 1.4f);
  EXPECT_LT(at.at("Head").y, 2.2f);
  for (const char* hand : {"LeftHand", "RightHand"}) {
    EXPECT_GT(at.at(hand).y, 0.5f) << hand;
    EXPECT_LT(at.at(hand).y, at.at("Head").y) << hand;
    EXPECT_LT(distance(at.at(hand), at.at("Hips")), 1.2f) << hand;
  }
  EXPECT_GT(distance(at.at("LeftFoot"), at.at("RightFoot")), 0.1f) << "feet apart";
}

// The head's point is the skull's centre, not the top of the neck.
TEST_P(FighterBones, TheHeadIsReadAtTheSkullsCentre) {
  const auto at = standing(GetParam());
  EXPECT_GT(distance(at.at("Head"), at.at("Neck")), 0.12f);
  EXPECT_LT(distance(at.at("Head"), at.at("Neck")), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(BothFighters, FighterBones, ::testing::ValuesIn(kFighters), test::caseName);

class FighterBoneLines : public test::ScriptRunTest, public ::testing::WithParamInterface<test::BadLine> {
 protected:
  FighterBoneLines() : ScriptRunTest(scenes::gameScenes(), 1) {}
};

TEST_P(FighterBoneLines, AreRefusedNamingTheLine) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Refused, FighterBoneLines,
    ::testing::Values(test::BadLine{"load GamePlay\nget slap.bone.Nose\n", 2, "unknown bone \"Nose\""},
                      test::BadLine{"load GamePlay\nrun 1\nget PlayerScript.bone.\n", 3, "unknown bone"},
                      test::BadLine{"get Nobody.bone.Head\n", 1, "Nobody"},
                      test::BadLine{"load GamePlay\nget GamePlay_Script.bone.Head\n", 2, "no character"}),
    test::caseName);

}  // namespace
