#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Rect Widget::screenRect() const {
  // Walk up to the canvas, composing each step as parentCentre + parentScale * localPosition.
  // The canvas sits at the screen's centre, unscaled; without one, the chain ends at the root.
  float centreX = 0.0f, centreY = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
  for (const Transform* t = &transform(); t && !t->gameObject().getComponent<Canvas>(); t = t->parent()) {
    const Vec3 position = t->localPosition();
    const Vec3 localScale = t->localScale();
    centreX = position.x + localScale.x * centreX;
    centreY = position.y + localScale.y * centreY;
    scaleX *= localScale.x;
    scaleY *= localScale.y;
  }
  const float w = width * std::fabs(scaleX);
  const float h = height * std::fabs(scaleY);
  return {Canvas::kReferenceWidth / 2.0f + centreX - w / 2.0f,
          Canvas::kReferenceHeight / 2.0f - centreY - h / 2.0f, w, h};
}

}  // namespace engine
