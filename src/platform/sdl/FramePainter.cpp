#include "platform/sdl/FramePainter.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "platform/Presentation.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {
namespace {

// The largest coin shows at about 70 window pixels on a 1920-wide picture.
constexpr int kCoinPixels = 128;
constexpr int kStarPixels = 160;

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
      widgets_(text_, display_, &pictures_),
      software_(onSoftwareRenderer()),
      target_(software_) {
  pictures_.keep("coin", drawCoin(kCoinPixels));
  pictures_.keep("star", drawStar(kStarPixels));
}

float FramePainter::pictureScale() const {
  return software_ && !platform::presentationSettings().fullResolution3d ? kSoftwarePictureScale : 1.0f;
}

void FramePainter::draw3d(const Viewport& viewport, int drawableHeight, engine::Color sky,
                          const std::function<void(const Viewport&, int)>& pass) {
  const float scale = pictureScale();
  // The picture's copy covers the whole window, which so needs no clear (on a software renderer the
  // clear cost 0.7 ms of a main-menu frame at two threads).
  const Viewport inner = target_.begin(viewport, scale, sky);
  pass(inner, inner.height);
  target_.present(viewport, drawableHeight);
}

void FramePainter::paint(const engine::Scene* scene, const PictureFeel& feel, std::span<const UiItem> onTop) {
  int width = 0, height = 0;
  window_.drawableSize(width, height);
  const Viewport viewport = wholePicture(width, height);
  const engine::Color sky = scene ? scene->sky : engine::Scene::kDusk;
  draw3d(viewport, height, sky, [&](const Viewport& into, int intoHeight) {
    if (scene) shapes_.draw(*scene, into, intoHeight, feel.shake);
  });
  items_.clear();
  engine::setBannerArea(overlay_ ? overlay_->banner() : std::nullopt);
  if (scene) {
    collectWidgets(*scene, items_, feel.pressedControl, feel.alsoPressed);
    if (textScale_ != 1.0f) scaleTexts(items_, textScale_);
  }
  if (fades_) {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    fade_.apply(items_, scene, now, platform::presentationSettings().reducedMotion);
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
  draw3d(viewport, height, picture.sky, [&](const Viewport& into, int intoHeight) {
    shapes_.draw(picture.solids, picture.skins, picture.lights, picture.shadows, camera, picture.sky, into,
                 intoHeight);
  });
  items_.assign(onTop.begin(), onTop.end());
  widgets_.draw(items_, viewport, height);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::sdl
