// The game-flow state: its values at launch and what each reset clears or keeps.
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using G = GameConstants;
using Members = std::vector<std::pair<std::string_view, std::string>>;

// Taken before any test touches the state: the members' own initial values.
const Members kAtProgramStart = G::Members();

// A value for every member that no reset or launch value gives, distinct per int member.
void scribbleOverEveryMember() {
  G::isGameOver = G::isGamePause = G::isGameStarted = true;
  G::levelNo = 7;
  G::carNo = 8;
  G::heroNo = 9;
  G::misstakeCounter = 10;
  G::levelComplete = G::levelFailed = G::timeup = G::crashed = true;
  G::onedown = G::twodown = G::threedown = G::goingToLevelSelection = true;
}

struct Expected {
  std::string_view member;
  std::string atLaunch;
  std::string afterResetAllStatic;  // starting from scribbleOverEveryMember()
  std::string afterResetAllStatic2;
};

// In declaration order, which is also the order the scenario runner prints.
const std::vector<Expected> kTable = {
    {"isGameOver", "False", "False", "False"},
    {"isGamePause", "False", "False", "False"},
    {"isGameStarted", "False", "True", "False"},
    {"levelNo", "1", "0", "7"},
    {"carNo", "1", "1", "8"},
    {"heroNo", "1", "1", "9"},
    {"misstakeCounter", "0", "0", "0"},
    {"levelComplete", "False", "False", "False"},
    {"levelFailed", "False", "False", "False"},
    {"timeup", "False", "False", "False"},
    {"crashed", "False", "False", "False"},
    {"onedown", "False", "True", "True"},
    {"twodown", "False", "True", "True"},
    {"threedown", "False", "True", "True"},
    {"goingToLevelSelection", "False", "True", "True"},
};

Members column(std::string Expected::*value) {
  Members members;
  for (const auto& row : kTable) members.emplace_back(row.member, row.*value);
  return members;
}

class GameConstantsTest : public ::testing::Test {
 protected:
  void TearDown() override { G::ResetToLaunchValues(); }
};

TEST_F(GameConstantsTest, MembersStartAtTheirLaunchValues) {
  EXPECT_EQ(kAtProgramStart, column(&Expected::atLaunch));
}

TEST_F(GameConstantsTest, ResetToLaunchValuesRestoresEveryMember) {
  scribbleOverEveryMember();
  G::ResetToLaunchValues();
  EXPECT_EQ(G::Members(), column(&Expected::atLaunch));
}

TEST_F(GameConstantsTest, ResetAllStaticClearsTheDuelButKeepsStartedAndAwardFlags) {
  scribbleOverEveryMember();
  G::ResetAllStatic();
  EXPECT_EQ(G::Members(), column(&Expected::afterResetAllStatic));
}

TEST_F(GameConstantsTest, ResetAllStatic2KeepsLevelAndCharacter) {
  scribbleOverEveryMember();
  G::ResetAllStatic2();
  EXPECT_EQ(G::Members(), column(&Expected::afterResetAllStatic2));
}

TEST_F(GameConstantsTest, MembersPrintsTheLiveValues) {
  G::levelNo = -3;
  G::timeup = true;
  const Members members = G::Members();
  EXPECT_EQ(members[3], (std::pair<std::string_view, std::string>{"levelNo", "-3"}));
  EXPECT_EQ(members[9], (std::pair<std::string_view, std::string>{"timeup", "True"}));
}

}  // namespace
