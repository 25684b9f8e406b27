#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace engine {

bool isTouchControl(const Widget& widget) {
  if (const auto* slider = dynamic_cast<const Slider*>(&widget)) return slider->interactable;
  return dynamic_cast<const Button*>(&widget) || dynamic_cast<const PointerEvents*>(&widget);
}

bool carriesControl(const GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* w = dynamic_cast<const Widget*>(c.get());
    if (w && isTouchControl(*w)) return true;
  }
  return false;
}

Rect Widget::screenRect() const {
  const Placement p = placementOf(transform());
  const ScreenShape& screen = screenShape();
  const auto* rule = gameObject().getComponent<LayoutRule>();
  const bool ownUprightSize = rule && screen.portrait() && rule->upright && rule->upright->width > 0.0f;
  float w = (ownUprightSize ? rule->upright->width : width) * std::fabs(p.scaleX);
  float h = (ownUprightSize ? rule->upright->height : height) * std::fabs(p.scaleY);
  if (rule && rule->fillsScreen) {
    w *= screen.referenceWidth() / Canvas::kReferenceWidth;
    h *= screen.referenceHeight() / Canvas::kReferenceHeight;
  }
  // A control and its own picture grow about their centre to a fingertip's size.
  if (carriesControl(gameObject())) {
    w = std::max(w, screen.minControlReference());
    h = std::max(h, screen.minControlReference());
  }
  return {screen.referenceWidth() / 2.0f + p.centreX - w / 2.0f,
          screen.referenceHeight() / 2.0f - p.centreY - h / 2.0f, w, h};
}

ScreenScale Widget::screenScale() const {
  const Placement p = placementOf(transform());
  return {std::fabs(p.scaleX), std::fabs(p.scaleY)};
}

}  // namespace engine
