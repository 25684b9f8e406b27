#pragma once
// The Bullet backend of the engine's physics, handed to engine::Engine as its world factory.

#include <memory>

#include "engine/PhysicsWorld.h"

namespace platform {

std::unique_ptr<engine::PhysicsWorld> makeBulletWorld();

}  // namespace platform
