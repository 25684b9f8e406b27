#include "app/CommandLine.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/compat/CharConv.h"

namespace app {

const char* const kUsage =
    "usage: slapduel --script FILE [--seed N] [--store PATH]   (FILE - reads standard input)\n"
    "       slapduel --autoplay [N] [--seed N] [--store PATH]\n"
    "       slapduel [--window] [--autoplay [N]] [--seed N] [--store PATH]   (the game in a window)\n"
    "       slapduel [--autoplay [N]] --screenshot FILE.png --after SECONDS [--seed N] [--store PATH]\n"
    "       --fps-log FILE (the window game) writes each drawn frame's times to FILE\n"
    "       --scene NAME (the window game) opens that scene instead of the splash, e.g. --scene Stage\n"
    "       --screen WxH sets the screen's size and shape (default 1280x720), e.g. --screen 720x1280\n";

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

void checkWindow(CommandLine& line) {
  if (line.screenshot.has_value() != line.screenshotAfter.has_value()) {
    throw UsageError("--screenshot and --after go together");
  }
  line.window =
      line.window || line.screenshot.has_value() || line.fpsLog.has_value() || line.scene.has_value();
  if (line.window && line.script)
    throw UsageError("--script runs headless: it excludes --window, --screenshot, --fps-log and --scene");
  if (line.scene && line.autoplayDuels)
    throw UsageError("--autoplay starts from the splash screen: it excludes --scene");
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The folder a file goes into, "." for a bare name.
fs::path folderOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

void checkWritable(const std::string& flag, const std::string& file) {
  std::error_code error;
  if (file.empty() || fs::is_directory(file, error))
    throw UsageError(flag + " needs a file name, not \"" + file + "\"");
  const fs::path folder = folderOf(file);
  if (!fs::is_directory(folder, error))
    throw UsageError("no folder \"" + folder.string() + "\" for " + flag + " " + file);
  const bool exists = fs::exists(file, error);
  if (access((exists ? fs::path(file) : folder).c_str(), W_OK) != 0)
    throw UsageError("cannot write " + flag + " " + file + ": " +
                     (exists ? "the file is read-only" : "the folder is read-only"));
}

}  // namespace

void checkFiles(const CommandLine& line) {
  std::error_code error;
  if (line.script && *line.script != "-" && fs::is_directory(*line.script, error))
    throw UsageError("--script " + *line.script + " is a folder, not a script file");
  if (line.store) {
    if (line.store->empty()) throw UsageError("--store needs a database file, not an empty path");
    if (fs::is_directory(*line.store, error))
      throw UsageError("--store " + *line.store + " is a folder, not a database file");
    if (!fs::is_directory(folderOf(*line.store), error))
      throw UsageError("no folder \"" + folderOf(*line.store).string() + "\" for --store " + *line.store);
  }
  if (line.screenshot) checkWritable("--screenshot", *line.screenshot);
  if (line.fpsLog) checkWritable("--fps-log", *line.fpsLog);
}

void checkDisplay(const CommandLine& line) {
  // A screenshot run ends by itself, and SDL's fallback drivers can still paint its picture.
  if (!line.window || line.screenshot) return;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return;
  }
  throw UsageError(
      "no display for the game's window (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset): use "
      "--autoplay or --script to run without one");
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--script") {
      line.script = next();
    } else if (arg == "--store") {
      line.store = next();
    } else if (arg == "--seed") {
      line.seed = whole<std::uint64_t>(next());
      if (!line.seed) throw UsageError("--seed takes a whole number");
    } else if (arg == "--window") {
      line.window = true;
    } else if (arg == "--screenshot") {
      line.screenshot = next();
    } else if (arg == "--after") {
      line.screenshotAfter = seconds(next());
      if (!line.screenshotAfter) throw UsageError("--after takes seconds from 0 to 3600");
    } else if (arg == "--fps-log") {
      line.fpsLog = next();
    } else if (arg == "--screen") {
      const auto size = screenSize(next());
      if (!size) throw UsageError("--screen takes WIDTHxHEIGHT, each from 100 to 8192, e.g. 720x1280");
      line.screen = *size;
    } else if (arg == "--scene") {
      line.scene = next();
    } else if (arg == "--autoplay") {
      line.autoplayDuels = 3;
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        line.autoplayDuels = whole<int>(next());
        if (!line.autoplayDuels || *line.autoplayDuels < 1)
          throw UsageError("--autoplay takes a count of at least 1");
      }
    } else {
      throw UsageError("unknown argument \"" + arg + "\"");
    }
  }
  if (line.script && line.autoplayDuels) throw UsageError("--script and --autoplay exclude each other");
  checkWindow(line);
  if (!line.script && !line.autoplayDuels) line.window = true;  // no mode asked for: play
  return line;
}

}  // namespace app
