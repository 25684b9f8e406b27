#include "platform/sdl/WidgetList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform::sdl {
namespace {

using engine::Color;

constexpr Color kTrack{0.08f, 0.08f, 0.1f, 0.75f};
constexpr Color kPlainButton{0.15f, 0.45f, 0.85f, 1.0f};

constexpr std::size_t kNoCanvas = static_cast<std::size_t>(-1);

struct CanvasWidgets {
  int sortingOrder;
  std::vector<const engine::GameObject*> objects;
};

float zRotation(const engine::Widget& widget) { return widget.transform().rotation().eulerAngles().z; }

void appendObject(const engine::GameObject& object, std::vector<UiItem>& out) {
  const auto* image = object.getComponent<engine::Image>();
  if (image && image->enabled()) appendImage(*image, out);
  const auto* button = object.getComponent<engine::Button>();
  if (button && button->enabled() && !image)
    out.push_back({.rect = button->screenRect(), .color = kPlainButton});
  if (const auto* slider = object.getComponent<engine::Slider>(); slider && slider->enabled()) {
    appendSlider(*slider, out);
  }
  if (const auto* text = object.getComponent<engine::Text>();
      text && text->enabled() && !text->text.empty()) {
    out.push_back({.kind = UiItem::Kind::Text,
                   .rect = text->screenRect(),
                   .color = text->color,
                   .text = text->text,
                   .fontSize = text->fontSize,
                   .align = text->align});
  }
}

// Depth first under one canvas; a canvas further down starts its own group.
void gather(const engine::GameObject& object, std::size_t group, std::vector<CanvasWidgets>& canvases) {
  if (!object.activeSelf()) return;
  if (const auto* canvas = object.getComponent<engine::Canvas>()) {
    if (!canvas->enabled()) return;
    group = canvases.size();
    canvases.push_back({canvas->sortingOrder, {}});
  }
  if (group != kNoCanvas) canvases[group].objects.push_back(&object);
  for (const engine::Transform* child : object.transform().children())
    gather(child->gameObject(), group, canvases);
}

}  // namespace

void appendImage(const engine::Image& image, std::vector<UiItem>& out) {
  UiItem item{.rect = image.screenRect(), .color = image.color, .rotation = zRotation(image)};
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fill == engine::FillMethod::Horizontal) item.rect.width *= amount;
  if (image.fill == engine::FillMethod::Radial) item.radialFill = amount;
  if (item.rect.width > 0.0f && amount > 0.0f) out.push_back(item);
}

void appendSlider(const engine::Slider& slider, std::vector<UiItem>& out) {
  const engine::Rect track = slider.screenRect();
  out.push_back({.rect = track, .color = kTrack});
  const float range = slider.maxValue() - slider.minValue();
  const float share =
      range > 0.0f ? std::clamp((slider.value() - slider.minValue()) / range, 0.0f, 1.0f) : 0.0f;
  if (share <= 0.0f) return;
  engine::Rect fill = track;
  fill.width *= share;
  out.push_back({.rect = fill, .color = slider.fillColor});
}

void collectWidgets(const engine::Scene& scene, std::vector<UiItem>& out) {
  std::vector<CanvasWidgets> canvases;
  for (const engine::GameObject* root : scene.roots()) gather(*root, kNoCanvas, canvases);
  std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasWidgets& a, const CanvasWidgets& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  for (const CanvasWidgets& canvas : canvases) {
    for (const engine::GameObject* object : canvas.objects) appendObject(*object, out);
  }
}

}  // namespace platform::sdl
