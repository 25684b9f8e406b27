// The per-level tables, entry 0 being level 1.
#include "state/LevelConstants.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Copies a table into a vector of its own element type, so a single EXPECT_EQ checks length, order
// and values together, and a failure prints both lists.
template <class Table>
auto asVector(const Table& table) {
  return std::vector<typename Table::value_type>(table.begin(), table.end());
}

using Texts = std::vector<std::string_view>;
using Ints = std::vector<int>;

// The elements compare as string views, so their characters count and not their addresses.
TEST(LevelConstantsTest, TextTablesHoldTheirTenEntries) {
  EXPECT_EQ(asVector(LevelConstants::levelObjective),
            (Texts{"Objective 1", "Objective 2", "Objective 3", "Objective 4", "Objective 5", "Objective 6",
                   "Objective 7", "Objective 8", "Objective 9", "Objective 10"}));
  EXPECT_EQ(asVector(LevelConstants::levelTime_LS), (Texts{"01:30", "01:45", "02:10", "02:30", "02:45",
                                                           "03:00", "03:20", "03:40", "04:00", "04:15"}));
}

TEST(LevelConstantsTest, NumberTablesHoldTheirEntries) {
  // Position is meaning here: index 5 holds 450, the reward of level 6, so swapping two entries
  // fails even though the values stay the same.
  EXPECT_EQ(asVector(LevelConstants::levelReward), (Ints{100, 200, 300, 400, 500, 450, 350, 250, 150, 250}));
  EXPECT_EQ(asVector(LevelConstants::levelTime), (Ints{45, 45, 45, 45, 30, 30, 30, 30, 30, 30}));
  // Neighbours may repeat, as 80 and 110 do, so an entry can't be looked up by its value.
  EXPECT_EQ(asVector(LevelConstants::levelNos), (Ints{50, 80, 80, 100, 110, 110, 120, 130, 130, 140}));
  EXPECT_EQ(asVector(LevelConstants::levelPoints), (Ints{400, 600, 400, 600, 500, 600, 700, 800, 900, 1000}));
  // Eleven entries, the last one 100: no level uses it, but the table has always carried it.
  EXPECT_EQ(asVector(LevelConstants::levelMistakes), (Ints{8, 8, 7, 7, 6, 6, 6, 5, 5, 5, 100}));
}

}  // namespace
