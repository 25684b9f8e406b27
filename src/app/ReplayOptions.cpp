#include "app/ReplayOptions.h"

#include "app/CommandLine.h"

namespace app {

bool readReplayOption(const std::string& arg, const std::function<const std::string&()>& next,
                      CommandLine& line) {
  if (arg == "--record") {
    line.record = next();
  } else if (arg == "--replay") {
    line.replay = next();
  } else {
    return false;
  }
  return true;
}

void checkReplayOptions(const CommandLine& line) {
  if (!line.replay) return;
  // A replay brings its own seed, store values and inputs.
  if (line.record || line.script || line.autoplayDuels || line.seed || line.store || line.scene)
    throw UsageError(
        "--replay plays the recorded session on a store of its own: it excludes --record, --script, "
        "--autoplay, --seed, --store and --scene");
}

}  // namespace app
