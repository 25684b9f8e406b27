#include "platform/sdl/WidgetList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform::sdl {
namespace {

using engine::Color;

constexpr Color kTrack{0.08f, 0.08f, 0.1f, 0.75f};
constexpr Color kPlainButton{0.15f, 0.45f, 0.85f, 1.0f};

// Marks a branch with no canvas above it: gather still walks through it, but records nothing until
// it meets one.
constexpr std::size_t kNoCanvas = static_cast<std::size_t>(-1);

// How a button's look reaches everything drawn under it (its image, its label): a button that
// takes no taps is greyed, one being pressed darkens and shrinks a little about its centre.
struct Look {
  bool greyed = false;
  bool pressed = false;
  engine::Rect around;  // the pressed button's rectangle
};

struct Placed {
  const engine::GameObject* object;
  Look look;
  const engine::GameObject* dialog;
};

// Objects stay in walking order, parent before child, so a child is painted over its parent.
struct CanvasWidgets {
  int sortingOrder;
  std::vector<Placed> objects;
};

constexpr float kPressedShade = 0.72f;
constexpr float kPressedScale = 0.94f;
constexpr float kGreyedAlpha = 0.85f;

// Squeezes the brightness into a narrow band: white becomes 0.65 and black 0.35, so a greyed image
// and its label still differ. Alpha is capped but not raised.
Color greyed(Color c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  const float flat = 0.35f + 0.3f * grey;
  return {flat, flat, flat, std::min(c.a, kGreyedAlpha)};
}

// Scales position and size about the centre of `around`, so all parts of a button move together.
// With both rectangles at 0, 0 and 100 by 100, x becomes 50 - 50 * 0.94 = 3 and the width 94.
engine::Rect shrunk(engine::Rect r, const engine::Rect& around) {
  const float cx = around.x + around.width / 2.0f, cy = around.y + around.height / 2.0f;
  return {cx + (r.x - cx) * kPressedScale, cy + (r.y - cy) * kPressedScale, r.width * kPressedScale,
          r.height * kPressedScale};
}

void applyLook(const Look& look, std::size_t from, std::vector<UiItem>& out) {
  if (!look.greyed && !look.pressed) return;
  for (std::size_t i = from; i < out.size(); ++i) {
    UiItem& item = out[i];
    if (look.greyed) item.color = greyed(item.color);
    if (!look.pressed) continue;
    item.color = {item.color.r * kPressedShade, item.color.g * kPressedShade, item.color.b * kPressedShade,
                  item.color.a};
    // Text darkens but keeps its rectangle, so a press does not change the box it is laid out in.
    if (item.kind == UiItem::Kind::Fill) item.rect = shrunk(item.rect, look.around);
  }
}

float zRotation(const engine::Widget& widget) { return widget.transform().rotation().eulerAngles().z; }

void appendObject(const engine::GameObject& object, const Look& look, std::vector<UiItem>& out) {
  const std::size_t from = out.size();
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
                   .align = text->align,
                   .face = text->face,
                   .scale = text->screenScale()});
  }
  applyLook(look, from, out);
}

// Depth first under one canvas; a canvas further down starts its own group.
// A button's state passes to what is drawn under it.
struct Pressed {
  const engine::GameObject* first;
  std::span<const engine::GameObject* const> others;
  bool has(const engine::GameObject& object) const {
    return &object == first || std::find(others.begin(), others.end(), &object) != others.end();
  }
};

void lookOf(const engine::GameObject& object, const Pressed& pressed, Look& look) {
  if (const auto* button = object.getComponent<engine::Button>(); button && button->enabled()) {
    if (!button->interactable) look.greyed = true;
    if (pressed.has(object) && button->interactable) look = {.pressed = true, .around = button->screenRect()};
  } else if (pressed.has(object)) {
    if (const auto* pad = object.getComponent<engine::PointerEvents>())
      look = {.pressed = true, .around = pad->screenRect()};
  }
}

void gather(const engine::GameObject& object, std::size_t group, Look look, const Pressed& pressed,
            const engine::GameObject* dialog, std::vector<CanvasWidgets>& canvases) {
  if (!object.activeSelf()) return;
  if (const auto* canvas = object.getComponent<engine::Canvas>()) {
    if (!canvas->enabled()) return;
    group = canvases.size();
    canvases.push_back({canvas->sortingOrder, {}});
  }
  if (group != kNoCanvas) {
    lookOf(object, pressed, look);
    if (!dialog && object.transform().find("Shade")) dialog = &object;
    canvases[group].objects.push_back({&object, look, dialog});
  }
  for (const engine::Transform* child : object.transform().children())
    gather(child->gameObject(), group, look, pressed, dialog, canvases);
}

}  // namespace

void appendImage(const engine::Image& image, std::vector<UiItem>& out) {
  UiItem item{
      .rect = image.screenRect(), .color = image.color, .rotation = zRotation(image), .sprite = image.sprite};
  // A horizontal fill keeps its left edge and cuts the width: 200 wide at 0.25 becomes 50. A
  // radial one keeps its rectangle and hands the share to the shader.
  const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fill == engine::FillMethod::Horizontal) item.rect.width *= amount;
  if (image.fill == engine::FillMethod::Radial) item.radialFill = amount;
  if (item.rect.width > 0.0f && amount > 0.0f) out.push_back(item);
}

void appendSlider(const engine::Slider& slider, std::vector<UiItem>& out) {
  const engine::Rect track = slider.screenRect();
  out.push_back({.rect = track, .color = kTrack});
  const float range = slider.maxValue() - slider.minValue();
  // An empty or reversed range counts as share 0, which avoids dividing by zero. From 0 to 10, a
  // value of 2.5 gives 0.25, so a track 400 wide gets a fill of 100.
  const float share =
      range > 0.0f ? std::clamp((slider.value() - slider.minValue()) / range, 0.0f, 1.0f) : 0.0f;
  if (share <= 0.0f) return;
  engine::Rect fill = track;
  fill.width *= share;
  out.push_back({.rect = fill, .color = slider.fillColor});
}

void collectWidgets(const engine::Scene& scene, std::vector<UiItem>& out, const engine::GameObject* pressed,
                    std::span<const engine::GameObject* const> alsoPressed) {
  std::vector<CanvasWidgets> canvases;
  const Pressed held{pressed, alsoPressed};
  for (const engine::GameObject* root : scene.roots()) gather(*root, kNoCanvas, {}, held, nullptr, canvases);
  std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasWidgets& a, const CanvasWidgets& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  for (const CanvasWidgets& canvas : canvases) {
    for (const Placed& placed : canvas.objects) {
      const std::size_t from = out.size();
      appendObject(*placed.object, placed.look, out);
      for (std::size_t i = from; i < out.size(); ++i) out[i].dialog = placed.dialog;
    }
  }
}

}  // namespace platform::sdl
