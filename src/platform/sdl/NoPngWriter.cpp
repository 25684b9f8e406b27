// The browser build's writePng, in place of PngWriter.cpp: that one needs libpng, which the
// browser build leaves out, since a page's pictures are taken by the browser (its tests screenshot
// the canvas). A screenshot asked of the game there fails loudly, as an unwritable file does.
#include <stdexcept>

#include "platform/sdl/PngWriter.h"

namespace platform::sdl {

void writePng(const std::filesystem::path& file, const RgbImage&) {
  throw std::runtime_error("PNG: cannot write " + file.string() + ": the browser build writes no PNG files");
}

}  // namespace platform::sdl
