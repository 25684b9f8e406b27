#include "app/ReplayOptions.h"

#include "app/CommandLine.h"

namespace app {

void checkReplayOptions(const CommandLine& line) {
  if (!line.replay) return;
  // A replay brings its own seed, store values and inputs.
  if (line.record || line.script || line.autoplayDuels || line.seed || line.store || line.scene)
    throw UsageError(
        "--replay plays the recorded session on a store of its own: it excludes --record, --script, "
        "--autoplay, --seed, --store and --scene");
}

}  // namespace app
