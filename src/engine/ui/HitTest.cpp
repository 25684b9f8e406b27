#include "engine/ui/HitTest.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {

bool isControl(const Widget& w) {
  return dynamic_cast<const Button*>(&w) || dynamic_cast<const PointerEvents*>(&w) ||
         dynamic_cast<const Slider*>(&w);
}

// A press on a control's label or icon belongs to the control.
Widget* controlAtOrAbove(Widget& hit) {
  for (const Transform* t = &hit.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* w = dynamic_cast<Widget*>(c.get());
      if (w && isControl(*w) && w->isActiveAndEnabled()) return w;
    }
    if (t->gameObject().getComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

Widget* hitTest(Scene& scene, float x, float y) {
  // One walk in drawing order, skipping hidden subtrees: canvas order first, then scene order, so
  // the greatest key that contains the point is on top.
  struct Visit {
    Transform* transform;
    Canvas* canvas;
  };
  std::vector<Visit> stack;
  const auto roots = scene.roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({&(*it)->transform(), nullptr});
  Widget* top = nullptr;
  std::pair<int, int> topKey{};
  for (int order = 0; !stack.empty(); ++order) {
    auto [transform, canvas] = stack.back();
    stack.pop_back();
    GameObject& object = transform->gameObject();
    if (!object.activeSelf()) continue;
    if (auto* own = object.getComponent<Canvas>()) {
      if (!own->enabled()) continue;
      canvas = own;
    }
    for (const auto& c : object.components()) {
      auto* w = dynamic_cast<Widget*>(c.get());
      if (!canvas || !w || !w->raycastTarget || !w->enabled() || !w->screenRect().contains(x, y)) continue;
      const std::pair<int, int> key{canvas->sortingOrder, order};
      if (!top || key >= topKey) {
        top = w;
        topKey = key;
      }
    }
    const auto& kids = transform->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({*it, canvas});
  }
  return top ? controlAtOrAbove(*top) : nullptr;
}

}  // namespace engine
