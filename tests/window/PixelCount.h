#pragma once
// Counting the pixels of a picture's box that pass a test of their colour.

#include <cstddef>

#include "platform/sdl/PngWriter.h"

namespace test {

struct Box {
  int x0, y0, x1, y1;  // x1, y1 one past the last column and row
};

// `is(r, g, b)` for each pixel of the box.
template <class Is>
int pixelsIn(const platform::sdl::RgbImage& image, Box box, const Is& is) {
  int count = 0;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
      count += is(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]) ? 1 : 0;
    }
  }
  return count;
}

}  // namespace test
