#pragma once
// The per-level tables. Entry i belongs to level i + 1; levelMistakes carries an eleventh entry.

#include <array>
#include <string_view>

class LevelConstants {
 public:
  static const std::array<std::string_view, 10> levelObjective;
  static const std::array<int, 10> levelReward;
  static const std::array<int, 10> levelTime;  // seconds
  static const std::array<int, 10> levelNos;
  static const std::array<std::string_view, 10> levelTime_LS;
  static const std::array<int, 10> levelPoints;
  static const std::array<int, 11> levelMistakes;
};
