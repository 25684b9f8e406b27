#include "platform/sdl/FramePainter.h"

#include <GLES3/gl3.h>

#include <cmath>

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

void scaleTexts(std::vector<UiItem>& items, float scale) {
  for (UiItem& item : items) {
    if (item.kind == UiItem::Kind::Text)
      item.largestSize = static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale));
  }
}

}  // namespace

FramePainter::FramePainter(Window& window, const AdOverlay* overlay)
    : window_(window), overlay_(overlay), widgets_(text_) {}

void FramePainter::paint(const engine::Scene* scene, std::span<const UiItem> onTop) {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  const Viewport viewport = letterbox(width, height);
  clear(viewport, height, scene ? scene->sky : engine::Scene::kDusk);
  items_.clear();
  if (scene) {
    shapes_.draw(*scene, viewport, height);
    collectWidgets(*scene, items_);
    if (textScale_ != 1.0f) scaleTexts(items_, textScale_);
  }
  if (overlay_) overlay_->append(items_);
  items_.insert(items_.end(), onTop.begin(), onTop.end());
  widgets_.draw(items_, viewport, height);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::sdl
