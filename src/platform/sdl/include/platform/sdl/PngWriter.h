#pragma once
// Writes 8-bit RGB pictures as PNG files (the window's screenshots). The pixel data goes in
// stored, uncompressed deflate blocks: large files, but no image library needed.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::sdl {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 3 bytes a pixel
};

std::vector<std::uint8_t> encodePng(const RgbImage& image);
// Throws std::runtime_error "PNG: ..." naming the file when it cannot be written in full.
void writePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace platform::sdl
