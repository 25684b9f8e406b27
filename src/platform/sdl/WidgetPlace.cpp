#include "platform/sdl/WidgetPlace.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform::sdl {
namespace {

bool isControl(const engine::Widget& w) {
  return dynamic_cast<const engine::Button*>(&w) || dynamic_cast<const engine::PointerEvents*>(&w) ||
         dynamic_cast<const engine::Slider*>(&w);
}

}  // namespace

// As the hit test walks: a disabled canvas hides everything under it, and nothing outside a
// canvas is on screen.
bool underShownCanvas(const engine::GameObject& object) {
  bool canvas = false;
  // Climbs to the root even after finding a canvas, since a disabled one further up hides this one
  // too.
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (const auto* own = t->gameObject().getComponent<engine::Canvas>()) {
      if (!own->enabled()) return false;
      canvas = true;
    }
  }
  return canvas;
}

namespace {

const engine::Widget* shownWidget(const engine::GameObject& object) {
  const engine::Widget* first = nullptr;
  for (const auto& c : object.components()) {
    const auto* w = dynamic_cast<const engine::Widget*>(c.get());
    if (!w || !w->enabled()) continue;
    // A control wins wherever it stands among the components; otherwise the first enabled widget
    // is used.
    if (isControl(*w)) return w;
    if (!first) first = w;
  }
  return first;
}

}  // namespace

std::optional<engine::Rect> widgetInWindow(const engine::Scene& scene, std::string_view name,
                                           const WindowMetrics& metrics) {
  for (const engine::GameObject* object : scene.allObjects()) {
    if (object->name() != name || !object->activeInHierarchy() || !underShownCanvas(*object)) continue;
    const engine::Widget* widget = shownWidget(*object);
    if (!widget) continue;
    const engine::Rect r = widget->screenRect();
    const Viewport picture = metrics.picture();
    // Reference pixels to drawable pixels, then drawable pixels to the window's own.
    const float toWindowX =
        static_cast<float>(metrics.windowWidth) / static_cast<float>(metrics.drawableWidth);
    const float toWindowY =
        static_cast<float>(metrics.windowHeight) / static_cast<float>(metrics.drawableHeight);
    const float scale = picture.scale();
    return engine::Rect{(static_cast<float>(picture.x) + r.x * scale) * toWindowX,
                        (static_cast<float>(picture.y) + r.y * scale) * toWindowY,
                        r.width * scale * toWindowX, r.height * scale * toWindowY};
  }
  return std::nullopt;
}

}  // namespace platform::sdl
