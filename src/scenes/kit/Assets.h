#pragma once
// Where the scenes find their data files.

#include <filesystem>
#include <string_view>

namespace scenes {

// A file under the source tree's assets/ folder.
std::filesystem::path assetPath(std::string_view relative);

}  // namespace scenes
