#include "app/ScriptFields.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/Overloaded.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ui/Widget.h"

namespace app {
namespace {

const char* activity(const engine::GameObject* object) {
  if (!object) return "null";
  return object->activeInHierarchy() ? "active" : "inactive";
}

std::string printComponent(engine::Component* component) {
  if (!component) return "null";
  if (auto* text = dynamic_cast<engine::Text*>(component)) return text->text;
  if (auto* slider = dynamic_cast<engine::Slider*>(component)) return engine::toText(slider->value());
  if (auto* image = dynamic_cast<engine::Image*>(component)) return engine::toText(image->fillAmount);
  if (auto* light = dynamic_cast<engine::Light*>(component)) return engine::toText(light->intensity);
  if (auto* behaviour = component->asBehaviour()) return behaviour->enabled() ? "enabled" : "disabled";
  return activity(&component->gameObject());  // a transform has no switch of its own
}

// Null stands both for an empty component field and for a field of another kind; callers cannot
// tell them apart.
engine::Component* componentOf(const engine::FieldAccess& field) {
  auto* c = std::get_if<engine::Component*>(&field);
  return c ? *c : nullptr;
}

// The image a field shows: an image widget itself, else the image on the object it holds (a
// button's picture is the image beside it).
const engine::Image* imageOf(const engine::FieldAccess& field) {
  if (auto* image = dynamic_cast<engine::Image*>(componentOf(field))) return image;
  if (engine::GameObject* object = objectOf(field)) return object->getComponent<engine::Image>();
  return nullptr;
}

std::optional<engine::Color> colourOf(const engine::FieldAccess& field) {
  // A text widget's own colour comes first, before any image on the same object is considered.
  if (auto* text = dynamic_cast<engine::Text*>(componentOf(field))) return text->color;
  if (const engine::Image* image = imageOf(field)) return image->color;
  // Only a field that holds the object directly falls back to a text on it. A button without an
  // image beside it therefore has no colour, even if its object carries a text.
  if (engine::GameObject* object = objectOf(field); object && !componentOf(field)) {
    if (auto* text = object->getComponent<engine::Text>()) return text->color;
  }
  return std::nullopt;
}

// An object field, or a component field with no class name, passes because its declaration does
// not tell what it will hold. Otherwise the name must be in the list: a Text field is refused for
// .picture but accepted for .color.
bool declaredAs(const engine::FieldInfo& field, std::initializer_list<std::string_view> classes) {
  if (field.kind == engine::FieldKind::Object || field.componentClass.empty()) return true;
  return std::find(classes.begin(), classes.end(), field.componentClass) != classes.end();
}

}  // namespace

std::string listed(std::initializer_list<float> values) {
  std::string out = "(";
  for (float v : values) {
    // Only the opening bracket is there before the first value, so the comma starts with the
    // second.
    if (out.size() > 1) out += ", ";
    out += engine::toText(v);
  }
  return out + ")";
}

engine::GameObject* objectOf(const engine::FieldAccess& field) {
  if (auto* o = std::get_if<engine::GameObject**>(&field)) return **o;
  if (engine::Component* c = componentOf(field)) return &c->gameObject();
  return nullptr;
}

std::string printValue(const engine::FieldAccess& field) {
  // std::visit needs a lambda for every alternative of FieldAccess, so a new kind that none of
  // these accepts stops the build here.
  return std::visit(Overloaded{
                        [](int* v) { return engine::toText(*v); },
                        [](float* v) { return engine::toText(*v); },
                        [](bool* v) { return engine::toText(*v); },
                        [](std::string* v) { return *v; },
                        [](engine::Vec3* v) {
                          return listed({v->x, v->y, v->z});
                        },
                        [](engine::GameObject** v) { return std::string(activity(*v)); },
                        [](engine::Component* v) { return printComponent(v); },
                    },
                    field);
}

std::optional<std::string> printPart(const engine::FieldAccess& field, FieldPart part) {
  switch (part) {
    case FieldPart::Value:
      return printValue(field);
    case FieldPart::X:
      // The position is local, so it is relative to the object's parent and not to the scene.
      if (engine::GameObject* object = objectOf(field))
        return engine::toText(object->transform().localPosition().x);
      return std::nullopt;
    case FieldPart::Active:
      // An empty field gives the text "null" here, not nullopt, so a script can read that nothing
      // is held.
      return std::string(activity(objectOf(field)));
    case FieldPart::Color:
      if (const auto c = colourOf(field)) return listed({c->r, c->g, c->b, c->a});
      return std::nullopt;
    case FieldPart::Picture:
      if (const engine::Image* image = imageOf(field)) return image->sprite;
      return std::nullopt;
  }
  return std::nullopt;
}

bool mayHave(const engine::FieldInfo& field, FieldPart part) {
  if (part == FieldPart::Value) return true;
  if (!engine::isReference(field.kind)) return false;
  switch (part) {
    case FieldPart::Color:
      return declaredAs(field, {"Image", "Text", "Button"});
    case FieldPart::Picture:
      return declaredAs(field, {"Image", "Button"});
    // .x and .active need just a scene object, which any reference can lead to.
    default:
      return true;
  }
}

std::string missingPart(FieldPart part) {
  // Indexed by the enumerator's number, so the order must follow FieldPart: Color is 2 and gives
  // "holds no image or text". A new part needs its entry at the same place.
  static constexpr std::array<std::string_view, 5> kMissing = {
      "holds nothing", "holds no object", "holds no image or text", "holds no object", "holds no image"};
  return std::string(kMissing[static_cast<std::size_t>(part)]);
}

}  // namespace app
