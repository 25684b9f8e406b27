#pragma once
// Reads a PNG file back through SDL_image, as 8-bit RGB rows top to bottom.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/sdl/PngWriter.h"

namespace test {

// An empty picture (width 0) when the file cannot be read, with a test failure naming why.
inline platform::sdl::RgbImage readPng(const std::filesystem::path& file) {
  platform::sdl::RgbImage image;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
    return image;
  }
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) {
    ADD_FAILURE() << "cannot convert " << file << ": " << SDL_GetError();
    return image;
  }
  image.width = rgb->w;
  image.height = rgb->h;
  const auto row = static_cast<std::size_t>(rgb->w) * 3;
  image.pixels.resize(row * static_cast<std::size_t>(rgb->h));
  for (int y = 0; y < rgb->h; ++y) {
    std::memcpy(image.pixels.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::size_t>(rgb->pitch) * y,
                row);
  }
  SDL_FreeSurface(rgb);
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
