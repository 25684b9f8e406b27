#include "app/CommandLine.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: slapduel --script FILE [--seed N] [--store PATH]   (FILE - reads standard input)\n"
    "       slapduel --autoplay [N] [--seed N] [--store PATH]\n";

namespace {

template <class T>
std::optional<T> whole(const std::string& s) {
  T value{};
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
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
  return line;
}

}  // namespace app
