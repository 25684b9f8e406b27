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

// Scales of the standard 1.75 m body. Height stretches the skeleton, build widens the trunk and
// limbs (and their mass), headSize the skull alone.
struct Proportions {
  float height = 1.0f;
  float build = 1.0f;
  float headSize = 1.0f;
};

struct Humanoid {
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  std::array<engine::Transform*, static_cast<int>(engine::HumanBone::Count)> bones{};

  engine::Transform* bone(engine::HumanBone b) const { return bones[static_cast<int>(b)]; }
};

// Arms lie along the character's x axis (its rest pose spreads them), every other bone along y.
bool isArmBone(engine::HumanBone bone);

// Builds the character under `parent` (or at the scene's root), standing on its local origin.
// Every bone carries a collider, a kinematic rigid body and (below the hips) a joint to its parent.
Humanoid buildHumanoid(engine::Scene& scene, const std::string& name, engine::GameObject* parent = nullptr,
                       const Proportions& proportions = {});

// The same bones, placed the same way, with nothing on them: no animator, no colliders, no bodies.
// For bodies that only stand and move in the background (the crowd), out of the physics' way.
Humanoid buildSkeleton(engine::Scene& scene, const std::string& name, engine::GameObject* parent = nullptr,
                       const Proportions& proportions = {});

}  // namespace scenes
