#pragma once
// The program's arguments. The options are one table (options(), CommandLineOptions.cpp) that
// both the parser and --help read: a new option is one row there.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct CommandLine {
  bool help = false;  // --help: print the usage and stop
  bool version = false;
  std::optional<std::string> script;  // "-" reads standard input
  std::optional<int> autoplayDuels;
  bool trace = false;  // the headless autoplay prints the raw trace instead of its commentary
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
  // Writes every sound of the bank into this folder as a WAV file and exits.
  std::optional<std::string> dumpSounds;
};

class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The ways the program runs; an option names those that take it.
enum Mode : unsigned {
  kWindowMode = 1u << 0,    // the game in a window (it may autoplay there)
  kAutoplayMode = 1u << 1,  // the headless autoplay
  kScriptMode = 1u << 2,    // the scenario runner
  kEveryMode = kWindowMode | kAutoplayMode | kScriptMode,
  kDumpMode = 1u << 3,  // the sound dump, which takes nothing else
};

struct Option {
  std::string_view name;      // "--seed"
  std::string_view alias;     // a short name ("-h"), or empty
  std::string_view argument;  // "N"; "[N]" where it may be left out; empty for a switch
  std::string_view fallback;  // what holds without the option; empty where there is nothing to say
  std::string_view help;
  unsigned modes;
  // Takes the option into the line; `value` is empty for a switch or a left-out argument. Throws
  // UsageError for a value it cannot take.
  void (*read)(CommandLine& line, const std::optional<std::string>& value);
};

std::span<const Option> options();

CommandLine parseCommandLine(const std::vector<std::string>& args);

// What --help and --version print.
std::string helpText();
std::string versionText();
// The one line under an error that points at --help.
extern const char* const kUsage;

// The files the arguments name, checked before anything runs: a script that is a file, a store
// that is a file path, pictures and logs that can be written where they are asked. Throws
// UsageError, a one-line message.
void checkFiles(const CommandLine& line);

// The window game needs a display: one named by the environment (an X or Wayland display, or a
// video driver chosen by hand). Throws UsageError pointing at the headless modes when there is none.
void checkDisplay(const CommandLine& line);

}  // namespace app
