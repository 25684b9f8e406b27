#pragma once
// One run of the game's binary that is killed with SIGKILL at a chosen moment, while the trace it
// prints is read line by line. The trace goes through a pseudo-terminal, so the game's standard
// output is line-buffered and each line is read as soon as the game has written it.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crash {

struct KillPlan {
  // Kill this long after the start, or sooner: when `killOnLine` says so for a line, after
  // `afterLine` more.
  std::chrono::microseconds deadline{0};
  std::function<bool(std::string_view line)> killOnLine;
  std::chrono::microseconds afterLine{0};
};

struct RunOutcome {
  bool killed = false;  // false: the game ended by itself first
  int exitStatus = -1;  // when it ended by itself
  std::string stderrText;
};

// Starts `args` (the binary first), hands every trace line to `onLine`, the lines written before
// the game died included, and kills the game as `plan` says. stderr goes to `stderrFile`.
RunOutcome runAndKill(const std::vector<std::string>& args, const std::string& stderrFile,
                      const KillPlan& plan, const std::function<void(std::string_view line)>& onLine);

}  // namespace crash
