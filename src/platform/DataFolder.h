#pragma once
// Where the game keeps its progress on a desktop: the XDG data folder, as other programs do.

#include <filesystem>

namespace platform {

// $XDG_DATA_HOME/slapduel/progress.db when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/slapduel/progress.db. Creates the folder; throws StoreError when it cannot.
std::filesystem::path defaultStoreFile();

}  // namespace platform
