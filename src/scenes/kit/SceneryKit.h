#pragma once
// Boxes of scenery: drawn only, for what nothing touches, or solid, for floors and walls.

#include <string>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"

namespace scenes {

// One shape of an object's look, as ShapeRenderer draws it: unrotated, at `offset`, of `size`.
engine::Shape shapeOf(engine::ShapeKind kind, engine::Vec3 offset, engine::Vec3 size, engine::Color color);

engine::GameObject& sceneryBlock(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                 engine::Vec3 at, engine::Vec3 size, engine::Color color);

// A block that collides as well as being drawn: a static collider of the same size, no body.
engine::GameObject& solidBlock(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::Vec3 at, engine::Vec3 halfExtents, engine::Color color);

// A soft shadow on the ground under a box of `halfExtents` centred on `object` (a table, a prop).
void castContactShadow(engine::GameObject& object, engine::Vec3 halfExtents);

}  // namespace scenes
