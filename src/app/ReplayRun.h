#pragma once
// --replay FILE headless: the file read and checked whole, then played on a store of its own with
// the trace on standard output, and held to the recording's trace frame by frame.

#include <string>

#include "app/ReplayFile.h"

namespace app {

// The scene names of the game's own list, which a replay's inputs are checked against.
std::vector<std::string> gameSceneNames();

// Reads and checks a replay file. Throws ReplayError for a line that is wrong, std::runtime_error
// for a file that cannot be read.
Replay loadReplay(const std::string& file);

// The exit status: 0 when the replay traced what the recording did, 1 when they parted, 2 for a
// file that is damaged, of another version or cut short; stderr says which and where.
int runReplay(const std::string& file);

}  // namespace app
