#include "platform/sdl/LayoutReport.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/WidgetPlace.h"

namespace platform::sdl {
namespace {

using Kind = LaidOutWidget::Kind;

const engine::Widget* firstControl(const engine::GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* w = dynamic_cast<const engine::Widget*>(c.get());
    if (w && w->enabled() && engine::isTouchControl(*w)) return w;
  }
  return nullptr;
}

LaidOutWidget boxOf(const engine::GameObject& object, Kind kind, const engine::Widget& widget) {
  LaidOutWidget out;
  out.name = object.name();
  out.kind = kind;
  out.box = inScreenUnits(widget.screenRect());
  return out;
}

LaidOutWidget textOf(const engine::Text& text, const Faces& faces, float textScale) {
  TextRenderer& renderer = text.face == engine::TextFace::Display ? faces.display : faces.body;
  const float scale = engine::screenShape().unitsPerReference();
  UiItem item{.kind = UiItem::Kind::Text,
              .rect = text.screenRect(),
              .color = text.color,
              .text = text.text,
              .fontSize = text.fontSize,
              .align = text.align,
              .scale = text.screenScale()};
  if (textScale != 1.0f)
    item.largestSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * textScale));
  const TextLayout layout = layoutText(item, scale, renderer);
  return {.name = text.gameObject().name(),
          .kind = Kind::Text,
          .box = inScreenUnits(item.rect),
          .ink = inScreenUnits(inkRect(item, layout, scale)),
          .text = text.text};
}

std::string number(float value) {
  char out[32];
  std::snprintf(out, sizeof out, "%.1f", static_cast<double>(value));
  std::string s = out;
  if (s.ends_with(".0")) s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

std::string rectText(const engine::Rect& r) {
  return number(r.x) + ' ' + number(r.y) + ' ' + number(r.width) + ' ' + number(r.height);
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

engine::Rect inScreenUnits(const engine::Rect& reference) {
  const float s = engine::screenShape().unitsPerReference();
  return {reference.x * s, reference.y * s, reference.width * s, reference.height * s};
}

std::vector<LaidOutWidget> layoutOf(const engine::Scene& scene, const Faces& faces, float textScale) {
  std::vector<LaidOutWidget> out;
  for (const engine::GameObject* object : scene.allObjects()) {
    if (!object->activeInHierarchy() || !underShownCanvas(*object)) continue;
    if (const engine::Widget* control = firstControl(*object)) {
      out.push_back(boxOf(*object, Kind::Control, *control));
      continue;
    }
    for (const auto& c : object->components()) {
      const auto* widget = dynamic_cast<const engine::Widget*>(c.get());
      if (!widget || !widget->enabled()) continue;
      if (const auto* label = dynamic_cast<const engine::Text*>(widget)) {
        out.push_back(textOf(*label, faces, textScale));
      } else if (dynamic_cast<const engine::Image*>(widget) || dynamic_cast<const engine::Slider*>(widget)) {
        out.push_back(boxOf(*object, Kind::Image, *widget));
      }
    }
  }
  return out;
}

std::string describe(const LaidOutWidget& widget) {
  static constexpr const char* kKinds[] = {"text", "control", "image"};
  std::string line =
      std::string(widget.name) + ' ' + kKinds[static_cast<int>(widget.kind)] + ' ' + rectText(widget.box);
  if (widget.kind == Kind::Text) line += " ink " + rectText(widget.ink) + ' ' + quoted(widget.text);
  return line;
}

std::string describeBanner(const engine::Rect& banner) { return "banner " + rectText(inScreenUnits(banner)); }

}  // namespace platform::sdl
