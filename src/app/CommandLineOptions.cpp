// The options, one row each: the parser and --help both read this table. A new option is a row
// here and a field in CommandLine; the README lists every one (CommandLine_test holds them to it).
#include <array>
#include <charconv>

#include "app/CommandLine.h"
#include "engine/compat/CharConv.h"

namespace app {
namespace {

template <class T>
std::optional<T> whole(const std::string& s) {
  T value{};
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> seconds(const std::string& s) {
  double value = 0.0;
  auto [end, err] = engine::compat::fromChars(s.data(), s.data() + s.size(), value);
  if (err != std::errc() || end != s.data() + s.size() || !(value >= 0.0 && value <= 3600.0))
    return std::nullopt;
  return value;
}

// WxH, each side from 100 to 8192 screen units.
std::optional<CommandLine::Screen> screenSize(const std::string& s) {
  const std::size_t by = s.find('x');
  if (by == std::string::npos) return std::nullopt;
  const auto w = whole<int>(s.substr(0, by));
  const auto h = whole<int>(s.substr(by + 1));
  const auto fits = [](const std::optional<int>& side) { return side && *side >= 100 && *side <= 8192; };
  if (!fits(w) || !fits(h)) return std::nullopt;
  return CommandLine::Screen{*w, *h};
}

using Value = std::optional<std::string>;

constexpr int kDefaultDuels = 3;

const std::array kOptions = {
    Option{"--help", "-h", "", "", "print this help and exit", kEveryMode,
           [](CommandLine& line, const Value&) { line.help = true; }},
    Option{"--version", "", "", "", "print the game's version and exit", kEveryMode,
           [](CommandLine& line, const Value&) { line.version = true; }},
    Option{"--window", "", "", "", "play in a window (what no mode at all asks for too)", kWindowMode,
           [](CommandLine& line, const Value&) { line.window = true; }},
    Option{"--autoplay", "", "[N]", "3 duels", "let the autoplayer play N whole duels from the splash screen",
           kWindowMode | kAutoplayMode,
           [](CommandLine& line, const Value& value) {
             line.autoplayDuels = value ? whole<int>(*value) : kDefaultDuels;
             if (!line.autoplayDuels || *line.autoplayDuels < 1)
               throw UsageError("--autoplay takes a count of at least 1");
           }},
    Option{"--trace", "", "", "", "print the raw trace instead of the commentary (docs/scenario-runner.md)",
           kAutoplayMode | kScriptMode, [](CommandLine& line, const Value&) { line.trace = true; }},
    Option{"--script", "", "FILE", "",
           "run the scenario script FILE headless and print its trace (- reads stdin)", kScriptMode,
           [](CommandLine& line, const Value& value) { line.script = *value; }},
    Option{"--seed", "", "N", "a random seed", "seed every random draw, so a run plays the same again",
           kEveryMode,
           [](CommandLine& line, const Value& value) {
             line.seed = whole<std::uint64_t>(*value);
             if (!line.seed) throw UsageError("--seed takes a whole number");
           }},
    Option{"--store", "", "PATH", "the user's data folder in a window, a temporary store headless",
           "keep the progress in the database file PATH", kEveryMode,
           [](CommandLine& line, const Value& value) { line.store = *value; }},
    Option{"--screenshot", "", "FILE", "",
           "write a PNG of the window to FILE after --after seconds, then stop", kWindowMode,
           [](CommandLine& line, const Value& value) { line.screenshot = *value; }},
    Option{"--after", "", "SECONDS", "", "the game seconds (0 to 3600) before --screenshot", kWindowMode,
           [](CommandLine& line, const Value& value) {
             line.screenshotAfter = seconds(*value);
             if (!line.screenshotAfter) throw UsageError("--after takes seconds from 0 to 3600");
           }},
    Option{"--fps-log", "", "FILE", "", "write each drawn frame's times to FILE (docs/window.md)",
           kWindowMode, [](CommandLine& line, const Value& value) { line.fpsLog = *value; }},
    Option{"--scene", "", "NAME", "the splash screen", "open the scene NAME at once, e.g. Stage", kWindowMode,
           [](CommandLine& line, const Value& value) { line.scene = *value; }},
    Option{"--screen", "", "WxH", "1280x720",
           "the screen's size and shape (the window's first size; the runner's layout), e.g. 720x1280",
           kEveryMode,
           [](CommandLine& line, const Value& value) {
             const auto size = screenSize(*value);
             if (!size) throw UsageError("--screen takes WIDTHxHEIGHT, each from 100 to 8192, e.g. 720x1280");
             line.screen = *size;
           }},
    Option{"--dump-sounds", "", "DIR", "",
           "write every sound of the game into DIR as a WAV file at its level, then stop (docs/sound.md)",
           kDumpMode, [](CommandLine& line, const Value& value) { line.dumpSounds = *value; }},
};

}  // namespace

std::span<const Option> options() { return kOptions; }

}  // namespace app
