#pragma once
// Scenery that is only looked at: a drawn box with no body, for rooms nothing walks into.

#include <string>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace scenes {

engine::GameObject& sceneryBlock(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                 engine::Vec3 at, engine::Vec3 size, engine::Color color);

}  // namespace scenes
