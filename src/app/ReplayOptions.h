#pragma once
// The replay files' options, read apart from the rest of the command line: --record FILE writes
// the session into a replay file as it plays (the window, the autoplayer, a script), --replay FILE
// plays one back (headless, or with --window as a film).

#include <functional>
#include <string>

namespace app {

struct CommandLine;

// True when `arg` is one of them, then read with its value from `next`.
bool readReplayOption(const std::string& arg, const std::function<const std::string&()>& next,
                      CommandLine& line);

// Once every argument is read: what they go with and what they exclude. Throws UsageError.
void checkReplayOptions(const CommandLine& line);

}  // namespace app
