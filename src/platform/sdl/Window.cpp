#include "platform/sdl/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>
#include <stdexcept>

namespace platform::sdl {
namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string("WINDOW: ") + what + ": " + SDL_GetError());
}

// Every attribute before the window exists: Android's EGL picks its config at creation.
void requestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // No depth: the 3D pass has a picture of its own with its depth (SceneTarget), and over a window
  // without one a software renderer fills the interface on its fast path.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no video");
  requestContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    // A constructor that throws gets no destructor call, so each failing step undoes the earlier
    // ones itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("cannot open a window");
  }
  context_ = SDL_GL_CreateContext(window_);
  int major = 0;
  if (context_) SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  // The version asked for is a request, so the one actually obtained is checked as well.
  if (!context_ || major < 3) {
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    fail("no OpenGL ES 3.0 context");
  }
  SDL_GL_SetSwapInterval(1);  // a hint: the frame clock does not rely on it
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, while windowSize is in the window's own units; on a high-density display the two can
// differ.
void Window::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
void Window::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
void Window::swap() { SDL_GL_SwapWindow(window_); }

// Call it after drawing and before swap, which leaves the back buffer's content undefined.
RgbImage Window::readBackBuffer() const {
  int w = 0, h = 0;
  drawableSize(w, h);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  // Packs rows without padding, matching the w * 4 bytes a row counted below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  RgbImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
  // GL's rows come bottom-up.
  for (int row = 0; row < h; ++row) {
    // Flips the rows: with h = 3, row 0 of the image comes from GL's row 2.
    const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(h - 1 - row) * w * 4;
    std::uint8_t* to = image.pixels.data() + static_cast<std::size_t>(row) * w * 3;
    // Copies three of each four bytes, dropping alpha.
    for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) std::memcpy(to + x * 3, from + x * 4, 3);
  }
  return image;
}

}  // namespace platform::sdl
