#include "platform/sdl/FramePainter.h"

#include <GLES3/gl3.h>

#include "engine/Scene.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

// Black bars around the picture, the sky inside it.
void clear(const Viewport& viewport, int drawableHeight, engine::Color sky) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, drawableHeight - viewport.y - viewport.height, viewport.width, viewport.height);
  glClearColor(sky.r, sky.g, sky.b, sky.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FramePainter::FramePainter(Window& window, const AdOverlay* overlay)
    : window_(window), overlay_(overlay), widgets_(text_) {}

void FramePainter::paint(const engine::Scene* scene) {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  const Viewport viewport = letterbox(width, height);
  clear(viewport, height, scene ? scene->sky : engine::Scene::kDusk);
  items_.clear();
  if (scene) {
    shapes_.draw(*scene, viewport, height);
    collectWidgets(*scene, items_);
  }
  if (overlay_) overlay_->append(items_);
  widgets_.draw(items_, viewport, height);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::sdl
