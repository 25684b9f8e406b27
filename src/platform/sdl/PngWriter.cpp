#include "platform/sdl/PngWriter.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

void writePng(const std::filesystem::path& file, const RgbImage& image) {
  const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != rowBytes * image.height) {
    throw std::invalid_argument("PNG: the picture's size does not match its pixels");
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // libpng removes a file it could not finish.
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), static_cast<png_int_32>(rowBytes),
                               nullptr)) {
    throw std::runtime_error("PNG: cannot write " + file.string() + ": " + png.message);
  }
}

}  // namespace platform::sdl
