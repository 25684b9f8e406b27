#pragma once
// Pictures drawn in code rather than rendered from a scene: the game's coin, one look for every
// coin on every screen, and the star a won duel awards. Pixels are RGBA, rows bottom-up as GL
// keeps textures.

#include <cstdint>
#include <vector>

namespace platform::sdl {

struct DrawnPicture {
  int size = 0;  // square
  std::vector<std::uint8_t> rgba;
};

// A gold coin with a rim, a raised star and a shine, on a clear ground; `size` pixels square.
DrawnPicture drawCoin(int size);
// A plump gold star with a dark outline and a bevel lit from the top left; `size` pixels square.
DrawnPicture drawStar(int size);

}  // namespace platform::sdl
