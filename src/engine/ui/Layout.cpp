#include "engine/ui/Layout.h"

#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

constexpr float kBannerMargin = 10.0f;  // reference pixels between the banner's foot and a moved block

// The block at `block.centreY` above (p.centreX, p.centreY), in canvas pixels (y up), that the
// banner would cover moves below it with the object, and shrinks about its top to the room left
// down to the screen's foot.
void clearOfBanner(const ClearBlock& block, const ScreenShape& screen, Placement& p) {
  const std::optional<Rect>& banner = bannerArea();
  if (!banner || block.width <= 0.0f || block.height <= 0.0f) return;
  const float halfW = block.width * std::fabs(p.scaleX) / 2.0f;
  const float halfH = block.height * std::fabs(p.scaleY) / 2.0f;
  const float above = block.centreY * p.scaleY;
  const float left = screen.referenceWidth() / 2.0f + p.centreX - halfW;
  const float top = screen.referenceHeight() / 2.0f - (p.centreY + above) - halfH;  // y down from here
  const float bottom = banner->y + banner->height;
  const bool across = left < banner->x + banner->width && banner->x < left + 2.0f * halfW;
  if (!across || top >= bottom || top + 2.0f * halfH <= banner->y) return;
  const float foot = bottom + kBannerMargin;
  const float room = screen.referenceHeight() - kBannerMargin - foot;
  const float shrink = 2.0f * halfH > room && halfH > 0.0f ? room / (2.0f * halfH) : 1.0f;
  p.scaleX *= shrink;
  p.scaleY *= shrink;
  p.centreY = screen.referenceHeight() / 2.0f - (foot + halfH * shrink) - above * shrink;
}

}  // namespace

Placement placementOf(const Transform& transform) {
  // Collected up to the canvas, then composed downwards: an anchor's shift is in canvas pixels,
  // so each step needs the scale of everything above it.
  constexpr std::size_t kDeepest = 32;
  std::array<const Transform*, kDeepest> chain{};
  std::size_t depth = 0;
  for (const Transform* t = &transform; t && depth < kDeepest && !t->gameObject().getComponent<Canvas>();
       t = t->parent())
    chain[depth++] = t;

  const ScreenShape& screen = screenShape();
  const float spareX = (screen.referenceWidth() - Canvas::kReferenceWidth) / 2.0f;
  const float spareY = (screen.referenceHeight() - Canvas::kReferenceHeight) / 2.0f;
  Placement p;
  while (depth > 0) {
    const Transform& t = *chain[--depth];
    Vec3 position = t.localPosition();
    const Vec3 localScale = t.localScale();
    float scale = 1.0f;
    Anchor anchor;
    const auto* rule = t.gameObject().getComponent<LayoutRule>();
    const ClearBlock* clear = nullptr;
    if (rule) {
      anchor = rule->anchor;
      if (rule->clear) clear = &*rule->clear;
      if (screen.portrait() && rule->upright) {
        anchor = rule->upright->anchor;
        if (rule->upright->clear) clear = &*rule->upright->clear;
        position.x += rule->upright->shiftX;
        position.y += rule->upright->shiftY;
        scale = rule->upright->scale;
      }
    }
    p.centreX += p.scaleX * position.x + anchor.x * spareX;
    p.centreY += p.scaleY * position.y + anchor.y * spareY;
    p.scaleX *= localScale.x * scale;
    p.scaleY *= localScale.y * scale;
    if (clear) clearOfBanner(*clear, screen, p);
  }
  return p;
}

}  // namespace engine
