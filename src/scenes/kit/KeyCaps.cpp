#include "scenes/kit/KeyCaps.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "presentation/KeyHints.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {

constexpr float kHeight = 66;
constexpr engine::Color kKey{0.93f, 0.94f, 0.97f, 0.95f};
constexpr engine::Color kKeyEdge{0.55f, 0.58f, 0.66f, 0.95f};

}  // namespace

void addKeyCaps(engine::Scene& scene, engine::GameObject& root, std::initializer_list<KeyCap> caps) {
  if (!platform::presentationSettings().effects) return;
  auto& hints = root.addComponent<presentation::KeyHints>();
  for (const KeyCap& cap : caps) {
    engine::GameObject& control = *cap.control;
    // A long name gets a long key, as the space bar is.
    const float width = cap.label.size() > 3 ? 36.0f * static_cast<float>(cap.label.size()) : kHeight;
    engine::Image& edge = createImage(scene, control, "KeyCap", {cap.x, cap.y, width, kHeight}, kKeyEdge);
    createImage(scene, edge.gameObject(), "Top", {0, 3, width - 6, kHeight - 9}, kKey);
    createText(scene, edge.gameObject(), "Key", {0, 3, width - 6, kHeight - 9}, cap.label, 38).color =
        menu_colors::kInk;
    hints.caps.push_back(&edge.gameObject());
  }
}

}  // namespace scenes
