#include "app/CommandLine.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: slapduel --script FILE [--seed N] [--store PATH]   (FILE - reads standard input)\n"
    "       slapduel --autoplay [N] [--seed N] [--store PATH]\n"
    "       slapduel [--window] [--autoplay [N]] [--seed N] [--store PATH]   (the game in a window)\n"
    "       slapduel [--autoplay [N]] --screenshot FILE.png --after SECONDS [--seed N] [--store PATH]\n"
    "       --fps-log FILE (the window game) writes each drawn frame's times to FILE\n";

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
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (err != std::errc() || end != s.data() + s.size() || !(value >= 0.0 && value <= 3600.0))
    return std::nullopt;
  return value;
}

void checkWindow(CommandLine& line) {
  if (line.screenshot.has_value() != line.screenshotAfter.has_value()) {
    throw UsageError("--screenshot and --after go together");
  }
  line.window = line.window || line.screenshot.has_value() || line.fpsLog.has_value();
  if (line.window && line.script)
    throw UsageError("--script runs headless: it excludes --window, --screenshot and --fps-log");
}

}  // namespace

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
