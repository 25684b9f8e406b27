#include "scenes/kit/LayoutKit.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace scenes {
namespace {

engine::LayoutRule& ruleOf(engine::GameObject& object) {
  if (auto* rule = object.getComponent<engine::LayoutRule>()) return *rule;
  return object.addComponent<engine::LayoutRule>();
}

constexpr float kSideFromMiddle = 300.0f;  // reference pixels from the middle to count as near a side
constexpr float kEndFromMiddle = 250.0f;   // from the middle to count as near the top or the bottom

float side(float at, float from) { return at > from ? 1.0f : at < -from ? -1.0f : 0.0f; }

bool hasWidget(const engine::GameObject& object) { return object.getComponent<engine::Widget>() != nullptr; }

}  // namespace

void anchorToNearestEdges(engine::GameObject& root) {
  for (engine::Transform* child : root.transform().children()) {
    engine::GameObject& object = child->gameObject();
    const engine::Vec3 at = child->localPosition();
    if (at.x == 0.0f && at.y == 0.0f && !hasWidget(object)) {
      anchorToNearestEdges(object);
      continue;
    }
    anchorTo(object, {side(at.x, kSideFromMiddle), side(at.y, kEndFromMiddle)});
  }
}

void anchorTo(engine::GameObject& object, engine::Anchor anchor) { ruleOf(object).anchor = anchor; }

void uprightSize(engine::GameObject& object, float width, float height) {
  engine::LayoutRule& rule = ruleOf(object);
  if (!rule.upright) {
    rule.upright.emplace();
    rule.upright->anchor = rule.anchor;
  }
  rule.upright->width = width;
  rule.upright->height = height;
}

void fillScreen(engine::GameObject& object) { ruleOf(object).fillsScreen = true; }

void keepClearOfBanner(engine::GameObject& object, float width, float height) {
  ruleOf(object).clear = engine::ClearBlock{width, height, 0.0f};
}

void keepClearOfBannerUpright(engine::GameObject& object, float width, float height, float centreY) {
  engine::LayoutRule& rule = ruleOf(object);
  if (!rule.upright) {
    rule.upright.emplace();
    rule.upright->anchor = rule.anchor;
  }
  rule.upright->clear = engine::ClearBlock{width, height, centreY};
}

void uprightAt(engine::GameObject& object, engine::Anchor anchor, float x, float y, float scale) {
  const engine::Vec3 place = object.transform().localPosition();
  engine::LayoutRule& rule = ruleOf(object);
  const engine::UprightPlace kept = rule.upright.value_or(engine::UprightPlace{});
  rule.upright =
      engine::UprightPlace{anchor, x - place.x, y - place.y, scale, kept.clear, kept.width, kept.height};
}

}  // namespace scenes
