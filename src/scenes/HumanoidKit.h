#pragma once
// Procedural humanoids: a bone hierarchy with one rigid body per bone for the ragdoll
// (kinematic while animated), joints between the bodies, and an animation controller that
// knows the humanoid bones.

#include <array>
#include <string>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace scenes {

struct Humanoid {
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  std::array<engine::Transform*, static_cast<int>(engine::HumanBone::Count)> bones{};

  engine::Transform* bone(engine::HumanBone b) const { return bones[static_cast<int>(b)]; }
};

// Builds the character under `parent` (or at the scene's root), standing on its local origin.
Humanoid buildHumanoid(engine::Scene& scene, const std::string& name, engine::GameObject* parent = nullptr);

}  // namespace scenes
