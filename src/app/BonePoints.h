#pragma once
// The points of a fighter's body that `get CLASS.bone.NAME` prints: every humanoid bone by its
// name, at the bone's origin (a joint), except the head and the hands, which are read at the centre
// of their shape (the skull, the palm), where a hit lands.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Animation.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

// Every name a bone line accepts, comma-separated, for the error that names a wrong one.
std::string boneNames();

// The world position of that point of the character on `object`; nothing when the object has no
// animation controller or the controller lacks that bone.
std::optional<engine::Vec3> bonePoint(const engine::GameObject& object, engine::HumanBone bone);

}  // namespace app
