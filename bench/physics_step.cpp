// Physics steps of two 11-bone ragdolls over a floor: kinematic and following their animated
// bones, then dynamic after a knock-out. Counts the engine's heap allocations per step (Bullet's
// own allocator is not counted).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "platform/physics/BulletWorld.h"

namespace {

using engine::JointKind;
using engine::Vec3;

// One row per bone; makeRagdoll turns it into an object with a capsule, a body and, except for the
// root, a joint to its parent.
struct BoneSpec {
  const char* name;
  int parent;  // index into the table, -1 for the root
  // Offset from the parent bone, or from the doll's own position for the root.
  Vec3 local;
  float length;
  JointKind joint;
};

// Parents come before their children, as makeRagdoll indexes the bones built so far. The pelvis
// has no parent, so its joint kind is not read.
constexpr BoneSpec kBones[] = {
    {"Pelvis", -1, {0.0f, 1.0f, 0.0f}, 0.25f, JointKind::Hinge},
    {"Spine", 0, {0.0f, 0.45f, 0.0f}, 0.4f, JointKind::Hinge},
    {"Head", 1, {0.0f, 0.3f, 0.0f}, 0.25f, JointKind::ConeTwist},
    {"UpperLegL", 0, {-0.12f, -0.15f, 0.0f}, 0.45f, JointKind::ConeTwist},
    {"LowerLegL", 3, {0.0f, -0.45f, 0.0f}, 0.4f, JointKind::Hinge},
    {"UpperLegR", 0, {0.12f, -0.15f, 0.0f}, 0.45f, JointKind::ConeTwist},
    {"LowerLegR", 5, {0.0f, -0.45f, 0.0f}, 0.4f, JointKind::Hinge},
    {"UpperArmL", 1, {-0.2f, 0.0f, 0.0f}, 0.3f, JointKind::ConeTwist},
    {"ForearmL", 7, {0.0f, -0.3f, 0.0f}, 0.3f, JointKind::Hinge},
    {"UpperArmR", 1, {0.2f, 0.0f, 0.0f}, 0.3f, JointKind::ConeTwist},
    {"ForearmR", 9, {0.0f, -0.3f, 0.0f}, 0.3f, JointKind::Hinge},
};

// Returns the bones in table order; the scene owns the objects.
std::vector<engine::GameObject*> makeRagdoll(engine::Scene& s, Vec3 at) {
  std::vector<engine::GameObject*> bones;
  for (const BoneSpec& part : kBones) {
    engine::GameObject* parent = part.parent < 0 ? nullptr : bones[part.parent];
    engine::GameObject& bone = s.createObject(part.name, parent);
    // Only the root is moved by at, since the children inherit it: with x = -0.6 the pelvis stands
    // at (-0.6, 1, 0) and the spine at (-0.6, 1.45, 0).
    bone.transform().setLocalPosition(parent ? part.local : part.local + at);
    auto& c = bone.addComponent<engine::Collider>();
    c.shape = engine::ColliderShape::Capsule;
    c.radius = 0.07f;
    c.height = part.length;
    // Centres the capsule half a length below the bone's origin. An upper leg of 0.45 has its
    // centre at -0.225, halfway to the lower leg at -0.45.
    c.center = {0.0f, -part.length * 0.5f, 0.0f};
    bone.addComponent<engine::RigidBody>().setKinematic(true);
    if (parent) {
      auto& j = bone.addComponent<engine::Joint>();
      j.kind = part.joint;
      // The parent's body exists already, because its row was handled in an earlier pass.
      j.connectedBody = parent->getComponent<engine::RigidBody>();
    }
    bones.push_back(&bone);
  }
  return bones;
}

// The scene builder captures this and fills bones while the scene loads, so an Arena has to stay
// where it was constructed.
struct Arena {
  engine::Engine engine{platform::makeBulletWorld};
  std::vector<engine::GameObject*> bones;

  Arena() {
    engine.scenes().setSceneList(
        {{"Bench", [this](engine::Scene& s) -> engine::SceneBuild {
            auto& floor = s.createObject("Floor");
            // With a half height of 0.5, this puts the floor's top at y = 0.
            floor.transform().setPosition({0.0f, -0.5f, 0.0f});
            floor.addComponent<engine::Collider>().halfExtents = {10.0f, 0.5f, 10.0f};
            for (float x : {-0.6f, 0.6f}) {
              auto doll = makeRagdoll(s, {x, 0.0f, 0.0f});
              bones.insert(bones.end(), doll.begin(), doll.end());
            }
            co_return;
          }}});
    engine.scenes().loadScene("Bench");
    engine.step(0.02f);
  }
};

// Call it after the timing loop, with the count taken just before that loop.
void report(benchmark::State& state, long allocationsBefore) {
  state.counters["allocs_per_step"] = static_cast<double>(bench::allocationCount() - allocationsBefore) /
                                      static_cast<double>(state.iterations());
}

void BM_KinematicRagdollsFollowingAnimation(benchmark::State& state) {
  Arena arena;
  float phase = 0.0f;
  // Swings every bone between -10 and 10 around X, one cycle in about 63 steps. Rotations add up
  // down the hierarchy, so the head, third in its chain, turns up to 30.
  auto animate = [&] {
    phase += 0.1f;
    for (auto* bone : arena.bones)
      bone->transform().setLocalEulerAngles({10.0f * std::sin(phase), 0.0f, 0.0f});
  };
  // Ten steps run before the count is read, so one-time allocations made in them stay out of the
  // result.
  for (int i = 0; i < 10; ++i) {
    animate();
    arena.engine.step(0.02f);
  }
  const long before = bench::allocationCount();
  for (auto _ : state) {
    animate();
    arena.engine.step(0.02f);
  }
  report(state, before);
}
BENCHMARK(BM_KinematicRagdollsFollowingAnimation)->Unit(benchmark::kMicrosecond);

// state.range(0) steps after the knock-out before measuring: 0 measures the fall itself.
void BM_DynamicRagdolls(benchmark::State& state) {
  Arena arena;
  // Every body is released before the next step, so the dolls start falling whole from the pose
  // they were built in.
  for (auto* bone : arena.bones) bone->getComponent<engine::RigidBody>()->setKinematic(false);
  for (long i = 0; i < state.range(0); ++i) arena.engine.step(0.02f);
  const long before = bench::allocationCount();
  for (auto _ : state) arena.engine.step(0.02f);
  report(state, before);
}
// The fall, the tangle on the floor and the settling (three seconds), then lying still.
BENCHMARK(BM_DynamicRagdolls)->Arg(0)->Iterations(150)->Unit(benchmark::kMicrosecond);
// 300 steps of 0.02 s let six seconds pass unmeasured. The iteration count is fixed because the
// cost depends on how far the dolls have settled.
BENCHMARK(BM_DynamicRagdolls)->Arg(300)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
