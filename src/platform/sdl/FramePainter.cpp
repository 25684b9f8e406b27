#include "platform/sdl/FramePainter.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "platform/Presentation.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

// The window's backdrop; the 3D pass's picture covers it.
void clearBars() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool onSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && isSoftwareRenderer(name);
}

void scaleTexts(std::vector<UiItem>& items, float scale) {
  for (UiItem& item : items) {
    if (item.kind == UiItem::Kind::Text)
      item.largestSize = static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale));
  }
}

// Four bands round the edge of the screen's frame, fading as the pulse does.
void appendPulse(float pulse, std::vector<UiItem>& out) {
  if (pulse <= 0.0f) return;
  const float w = engine::screenShape().referenceWidth(), h = engine::screenShape().referenceHeight();
  constexpr float kBand = 26.0f;
  const engine::Color tint{1.0f, 0.95f, 0.85f, 0.55f * pulse};
  for (const engine::Rect& r :
       {engine::Rect{0, 0, w, kBand}, engine::Rect{0, h - kBand, w, kBand},
        engine::Rect{0, kBand, kBand, h - 2 * kBand}, engine::Rect{w - kBand, kBand, kBand, h - 2 * kBand}})
    out.push_back({.rect = r, .color = tint});
}

}  // namespace

FramePainter::FramePainter(Window& window, const AdOverlay* overlay)
    : window_(window),
      overlay_(overlay),
      widgets_(text_, &pictures_),
      software_(onSoftwareRenderer()),
      target_(software_) {}

float FramePainter::pictureScale() const {
  return software_ && !platform::presentationSettings().fullResolution3d ? kSoftwarePictureScale : 1.0f;
}

void FramePainter::paint(const engine::Scene* scene, const PictureFeel& feel, std::span<const UiItem> onTop) {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  const Viewport viewport = wholePicture(width, height);
  clearBars();
  const Viewport inner = target_.begin(viewport, pictureScale(), scene ? scene->sky : engine::Scene::kDusk);
  if (scene) shapes_.draw(*scene, inner, inner.height, feel.shake);
  target_.present(viewport, height);
  items_.clear();
  engine::setBannerArea(overlay_ ? overlay_->banner() : std::nullopt);
  if (scene) {
    collectWidgets(*scene, items_, feel.pressedControl);
    if (textScale_ != 1.0f) scaleTexts(items_, textScale_);
  }
  appendPulse(feel.pulse, items_);
  if (overlay_) overlay_->append(items_);
  items_.insert(items_.end(), onTop.begin(), onTop.end());
  widgets_.draw(items_, viewport, height);
  glDisable(GL_SCISSOR_TEST);
}

void FramePainter::paint(const PosedPicture& picture, const CameraView& camera,
                         std::span<const UiItem> onTop) {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  const Viewport viewport = wholePicture(width, height);
  clearBars();
  const Viewport inner = target_.begin(viewport, pictureScale(), picture.sky);
  shapes_.draw(picture.solids, picture.skins, picture.lights, camera, picture.sky, inner, inner.height);
  target_.present(viewport, height);
  items_.assign(onTop.begin(), onTop.end());
  widgets_.draw(items_, viewport, height);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::sdl
