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
  std::optional<std::string> scene;   // the window game opens this scene instead of booting
  // The screen's size and shape in its units: the window's first size, the runner's layout.
  struct Screen {
    int width = 1280, height = 720;
  } screen;
};

class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

CommandLine parseCommandLine(const std::vector<std::string>& args);

// The files the arguments name, checked before anything runs: a script that is a file, a store
// that is a file path, pictures and logs that can be written where they are asked. Throws
// UsageError, a one-line message.
void checkFiles(const CommandLine& line);

// The window game needs a display: one named by the environment (an X or Wayland display, or a
// video driver chosen by hand). Throws UsageError pointing at the headless modes when there is none.
void checkDisplay(const CommandLine& line);
extern const char* const kUsage;

}  // namespace app
