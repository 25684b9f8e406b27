#pragma once
// Writes 8-bit RGB pictures as PNG files (the window's screenshots), compressed by libpng.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::sdl {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 3 bytes a pixel
};

// Throws std::invalid_argument when the size does not match the pixels, and std::runtime_error
// "PNG: ..." naming the file when it cannot be written.
void writePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace platform::sdl
