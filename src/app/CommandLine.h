#pragma once
// The program's arguments.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  std::optional<std::string> script;  // "-" reads standard input
  std::optional<int> autoplayDuels;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> store;
  // The game in a window: asked for by --window, by --screenshot, or by giving no arguments.
  bool window = false;
  std::optional<std::string> screenshot;  // a PNG written after `screenshotAfter` game seconds
  std::optional<double> screenshotAfter;
  std::optional<std::string> fpsLog;  // each drawn frame's time split, written to this file
};

class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
extern const char* const kUsage;

}  // namespace app
