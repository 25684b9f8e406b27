/*
 * Defines the per-level values as parallel arrays, so one index reads the same level in each:
 * index 4 gives a reward of 500, a levelTime of 30 and a levelMistakes of 6. A list shorter than
 * its array still compiles and leaves zeros at the end.
 */
#include "state/LevelConstants.h"

const std::array<std::string_view, 10> LevelConstants::levelObjective = {
    "Objective 1", "Objective 2", "Objective 3", "Objective 4", "Objective 5",
    "Objective 6", "Objective 7", "Objective 8", "Objective 9", "Objective 10"};

const std::array<int, 10> LevelConstants::levelReward = {100, 200, 300, 400, 500, 450, 350, 250, 150, 250};

const std::array<int, 10> LevelConstants::levelTime = {45, 45, 45, 45, 30, 30, 30, 30, 30, 30};

const std::array<int, 10> LevelConstants::levelNos = {50, 80, 80, 100, 110, 110, 120, 130, 130, 140};

const std::array<std::string_view, 10> LevelConstants::levelTime_LS = {
    "01:30", "01:45", "02:10", "02:30", "02:45", "03:00", "03:20", "03:40", "04:00", "04:15"};

const std::array<int, 10> LevelConstants::levelPoints = {400, 600, 400, 600, 500, 600, 700, 800, 900, 1000};

const std::array<int, 11> LevelConstants::levelMistakes = {8, 8, 7, 7, 6, 6, 6, 5, 5, 5, 100};
