#pragma once
// The game's version, from the one place it is set: the project's version in CMakeLists.txt.

#include <string_view>

namespace app {

inline constexpr std::string_view kGameVersion = SLAPDUEL_VERSION;

}  // namespace app
