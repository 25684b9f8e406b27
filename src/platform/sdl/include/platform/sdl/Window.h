#pragma once
// An SDL window with an OpenGL ES 3 context made current on it. SDL's video starts with the first
// window and stops with the last.

#include <string>

#include "platform/sdl/PngWriter.h"

struct SDL_Window;

namespace platform::sdl {

struct WindowOptions {
  std::string title = "Slap Duel";
  int width = 1280;
  int height = 720;
  bool hidden = false;  // for tests that draw without showing anything
};

class Window {
 public:
  // Throws std::runtime_error "WINDOW: ..." with SDL's reason when there is no display, no
  // GL ES 3.0 context, or no window.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  void drawableSize(int& width, int& height) const;
  void windowSize(int& width, int& height) const;
  void swap();
  // The back buffer as drawn so far; call it before swap(), after which its contents are undefined.
  RgbImage readBackBuffer() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform::sdl
