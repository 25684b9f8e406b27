#include "scenes/kit/LayoutKit.h"

#include "engine/GameObject.h"

namespace scenes {
namespace {

engine::LayoutRule& ruleOf(engine::GameObject& object) {
  if (auto* rule = object.getComponent<engine::LayoutRule>()) return *rule;
  return object.addComponent<engine::LayoutRule>();
}

}  // namespace

void anchorTo(engine::GameObject& object, engine::Anchor anchor) {
  ruleOf(object).anchor = anchor;
}

void fillScreen(engine::GameObject& object) { ruleOf(object).fillsScreen = true; }

void keepClearOfBanner(engine::GameObject& object, float width, float height) {
  engine::LayoutRule& rule = ruleOf(object);
  rule.clearWidth = width;
  rule.clearHeight = height;
}

void uprightAt(engine::GameObject& object, engine::Anchor anchor, float x, float y, float scale) {
  const engine::Vec3 place = object.transform().localPosition();
  ruleOf(object).upright = engine::UprightPlace{anchor, x - place.x, y - place.y, scale};
}

}  // namespace scenes
