#pragma once
// The game's version: a replay file names the one that recorded it, and plays only on that one.

#include <string_view>

namespace app {

inline constexpr std::string_view kGameVersion = "1.0.0";

}  // namespace app
