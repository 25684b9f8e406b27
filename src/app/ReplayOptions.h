#pragma once
// What the replay files' options (--record FILE, --replay FILE: rows of the option table) go
// with beyond their modes: a film in the window takes none of what a replay brings itself.

namespace app {

struct CommandLine;

// Once every argument is read. Throws UsageError.
void checkReplayOptions(const CommandLine& line);

}  // namespace app
