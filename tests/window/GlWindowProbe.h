#pragma once
// Whether this machine can open a hidden window with an OpenGL ES 3 context, asked once per test
// program: drawing tests skip with the reason where it cannot (no display, no driver).

#include <SDL.h>

#include <exception>
#include <string>

#include "platform/sdl/Window.h"

namespace test {

// Empty when a GL window can be made; else why not.
inline const std::string& whyNoGlWindow() {
  static const std::string reason = [] {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string(SDL_GetError());
    std::string failure;
    try {
      platform::sdl::Window probe(platform::sdl::WindowOptions{.width = 64, .height = 64, .hidden = true});
    } catch (const std::exception& e) {
      failure = e.what();
    }
    SDL_Quit();
    return failure;
  }();
  return reason;
}

}  // namespace test
