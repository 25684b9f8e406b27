#pragma once
// The game-flow state every scene shares for the run of the application. Nothing here is saved:
// what must outlive the application lives in the progress store.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameConstants {
 public:
  static inline bool isGameOver = false;
  static inline bool isGamePause = false;
  static inline bool isGameStarted = false;
  static inline int levelNo = 1;  // in the duel scene, the opponent number
  static inline int carNo = 1;
  static inline int heroNo = 1;
  static inline int misstakeCounter = 0;
  static inline bool levelComplete = false;
  static inline bool levelFailed = false;
  static inline bool timeup = false;
  static inline bool crashed = false;
  static inline bool onedown = false;
  static inline bool twodown = false;
  static inline bool threedown = false;
  static inline bool goingToLevelSelection = false;

  // Leaving a finished duel for the main menu.
  static void ResetAllStatic();
  // Starting another duel: keeps the level and the character.
  static void ResetAllStatic2();
  // Every member as at application start; the one-time award flags are only cleared here.
  static void ResetToLaunchValues();

  // Every member in declaration order with its value as text ("True"/"False", decimal ints).
  static std::vector<std::pair<std::string_view, std::string>> Members();
};
