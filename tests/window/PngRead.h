#pragma once
// Reads a PNG file back through libpng, as 8-bit RGB rows top to bottom.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/PngWriter.h"

namespace test {

// An empty picture (width 0) when the file cannot be read, with a test failure naming why.
inline platform::sdl::RgbImage readPng(const std::filesystem::path& file) {
  platform::sdl::RgbImage image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) {
    ADD_FAILURE() << "cannot read " << file << ": " << png.message;
    return image;
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    ADD_FAILURE() << "cannot decode " << file << ": " << png.message;
    return image;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels = std::move(pixels);
  return image;
}
struct Pixel {
  int r = 0, g = 0, b = 0;
};

// The pixel of one of the runner's 1280x720 pictures under a point of the 1920x1080 reference
// canvas the widgets are laid out on.
inline Pixel atReference(const platform::sdl::RgbImage& image, float refX, float refY) {
  constexpr float kShotScale = 1280.0f / 1920.0f;
  const int x = static_cast<int>(refX * kShotScale);
  const int y = static_cast<int>(refY * kShotScale);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 3;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

}  // namespace test
