#pragma once
// The headless autoplay's front door: the autoplayer through its duels, with the commentary on
// standard output, or the raw trace when asked.

#include <cstdint>

namespace app {

class GameSession;

struct AutoplayRun {
  int duels = 3;
  std::uint64_t seed = 0;
  bool trace = false;  // the raw trace and a summary line on standard error, as the runner prints
};

// Throws std::runtime_error when the game stops moving (AutoPlayer::run).
void playHeadless(GameSession& session, const AutoplayRun& run);

}  // namespace app
