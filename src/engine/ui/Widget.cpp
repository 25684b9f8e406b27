#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

struct Placement {
  float centreX = 0.0f, centreY = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

// Walk up to the canvas, composing each step as parentCentre + parentScale * localPosition.
// The canvas sits at the screen's centre, unscaled; without one, the chain ends at the root.
Placement placementOf(const Transform& transform) {
  Placement p;
  for (const Transform* t = &transform; t && !t->gameObject().getComponent<Canvas>(); t = t->parent()) {
    const Vec3 position = t->localPosition();
    const Vec3 localScale = t->localScale();
    p.centreX = position.x + localScale.x * p.centreX;
    p.centreY = position.y + localScale.y * p.centreY;
    p.scaleX *= localScale.x;
    p.scaleY *= localScale.y;
  }
  return p;
}

}  // namespace

Rect Widget::screenRect() const {
  const Placement p = placementOf(transform());
  const float w = width * std::fabs(p.scaleX);
  const float h = height * std::fabs(p.scaleY);
  return {Canvas::kReferenceWidth / 2.0f + p.centreX - w / 2.0f,
          Canvas::kReferenceHeight / 2.0f - p.centreY - h / 2.0f, w, h};
}

ScreenScale Widget::screenScale() const {
  const Placement p = placementOf(transform());
  return {std::fabs(p.scaleX), std::fabs(p.scaleY)};
}

}  // namespace engine
