#pragma once
// One hidden window and its painter for a whole test suite: making GL contexts is slow under
// software rendering. Open it in SetUpTestSuite, close it in TearDownTestSuite; where this machine
// cannot make one, `unavailable()` says why and the tests skip.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/Window.h"

namespace test {

class SuiteWindow {
 public:
  void open(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      unavailable_ = SDL_GetError();
      return;
    }
    try {
      window_ = std::make_unique<platform::sdl::Window>(
          platform::sdl::WindowOptions{.width = width, .height = height, .hidden = true});
      painter_ = std::make_unique<platform::sdl::FramePainter>(*window_, nullptr);
    } catch (const std::exception& e) {
      unavailable_ = e.what();
      painter_.reset();
      window_.reset();
    }
  }
  void close() {
    painter_.reset();
    window_.reset();
    SDL_Quit();
  }
  bool ready() const { return painter_ != nullptr; }
  const platform::sdl::FramePainter& painter() const { return *painter_; }
  // GL_RENDERER of the window's context.
  std::string rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
  }
  const std::string& unavailable() const { return unavailable_; }

  // The picture of `scene` as the window paints it.
  platform::sdl::RgbImage paint(const engine::Scene& scene) {
    painter_->paint(&scene);
    platform::sdl::RgbImage image = window_->readBackBuffer();
    window_->swap();
    return image;
  }

 private:
  std::string unavailable_;
  std::unique_ptr<platform::sdl::Window> window_;
  std::unique_ptr<platform::sdl::FramePainter> painter_;
};

}  // namespace test
