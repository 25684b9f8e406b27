/*
 * Writes an RGB picture to a PNG file by wrapping its pixels in an SDL surface and handing that to
 * SDL_image. Bad input and failed writes both end in an exception.
 */
#include "platform/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

void writePng(const std::filesystem::path& file, const RgbImage& image) {
  // Rows are packed with no padding, three bytes a pixel: a 2 x 2 picture must hold exactly 12
  // bytes. SDL reads by this pitch and cannot check the buffer's length itself.
  const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != rowBytes * image.height) {
    throw std::invalid_argument("PNG: the picture's size does not match its pixels");
  }
  // The surface only borrows the pixels, and SDL_image only reads them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 24, static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGB24);
  if (!surface) throw std::runtime_error("PNG: cannot picture " + file.string() + ": " + SDL_GetError());
  const int status = IMG_SavePNG(surface, file.c_str());
  // Freed before the status is looked at, so the throw below does not leak it.
  SDL_FreeSurface(surface);
  if (status != 0) throw std::runtime_error("PNG: cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace platform::sdl
