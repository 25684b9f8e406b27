#pragma once
// How a script line reads a reflected field: its value as `get` prints it, and the parts of the
// object or widget it holds (.x, .color, .active, .picture).

#include <initializer_list>
#include <optional>
#include <string>

#include "app/Script.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
}

namespace app {

// The scene object a reference field holds (a component's own object); nullptr when it is empty
// or holds no reference.
engine::GameObject* objectOf(const engine::FieldAccess& field);

// Numbers as `get` prints a vector or a colour: "(1, 0.5, 2)".
std::string listed(std::initializer_list<float> values);

// The value as `get` prints it: numbers, bools and texts as themselves, a text widget its text,
// a slider its value, an image its fill amount, a light its intensity, another behaviour
// `enabled` or `disabled`, a scene object (or a transform) `active` or `inactive`.
std::string printValue(const engine::FieldAccess& field);

// That part as `get` prints it; nothing when the field holds nothing that has it.
std::optional<std::string> printPart(const engine::FieldAccess& field, FieldPart part);

// Whether a field of that kind and declared class can have the part: the check before a script
// runs. A component field of a class that does not name itself is left to the running game.
bool mayHave(const engine::FieldInfo& field, FieldPart part);

// What a field lacks when printPart gives nothing ("holds no image").
std::string missingPart(FieldPart part);

}  // namespace app
