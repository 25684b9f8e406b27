// Physics steps of a world with a car driving in circles through 30 loose props (boxes and
// spheres) on a ground box, and of the same props left alone without the car. Counts the engine's
// heap allocations per step (Bullet's own allocator is not counted).
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Vehicle.h"
#include "platform/physics/BulletWorld.h"

namespace {

using engine::Vec3;

constexpr int kProps = 30;
constexpr float kStep = 0.02f;

struct Arena {
  engine::Engine engine{platform::makeBulletWorld};
  engine::GameObject* car = nullptr;
  engine::Vehicle* vehicle = nullptr;

  Arena() {
    engine.scenes().setSceneList({{"Bench", [this](engine::Scene& s) -> engine::SceneBuild {
                                     build(s);
                                     co_return;
                                   }}});
    engine.scenes().loadScene("Bench");
    engine.step(kStep);
  }

  void build(engine::Scene& s) {
    auto& ground = s.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::Collider>().halfExtents = {60.0f, 0.5f, 60.0f};
    // Props on the car's circle (radius about 12 m), so it keeps running into them.
    for (int i = 0; i < kProps; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / kProps;
      auto& prop = s.createObject("Prop");
      prop.transform().setPosition({12.0f * std::cos(angle) - 12.0f, 0.6f, 12.0f * std::sin(angle)});
      auto& c = prop.addComponent<engine::Collider>();
      if (i % 2 == 0) {
        c.halfExtents = {0.3f, 0.3f, 0.3f};
      } else {
        c.shape = engine::ColliderShape::Sphere;
        c.radius = 0.3f;
      }
      prop.addComponent<engine::RigidBody>().setMass(20.0f);
    }
    car = &s.createObject("Car");
    car->transform().setPosition({0.0f, 1.0f, 0.0f});
    car->addComponent<engine::Collider>().halfExtents = {0.9f, 0.35f, 2.0f};
    car->addComponent<engine::RigidBody>().setMass(1200.0f);
    vehicle = &car->addComponent<engine::Vehicle>();
  }
};

void report(benchmark::State& state, long allocationsBefore) {
  state.counters["allocs_per_step"] = static_cast<double>(bench::allocationCount() - allocationsBefore) /
                                      static_cast<double>(state.iterations());
}

// A steady left turn at part throttle, props being knocked about; the first seconds settle.
void BM_CarDrivingAmongProps(benchmark::State& state) {
  Arena arena;
  arena.vehicle->throttle = 0.4f;
  arena.vehicle->steering = -0.5f;
  for (int i = 0; i < 100; ++i) arena.engine.step(kStep);
  const long before = bench::allocationCount();
  for (auto _ : state) arena.engine.step(kStep);
  report(state, before);
}
BENCHMARK(BM_CarDrivingAmongProps)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The same props with the car gone: they settle and sleep, the floor of what a step costs here.
void BM_PropsWithoutCar(benchmark::State& state) {
  Arena arena;
  arena.car->setActive(false);
  for (int i = 0; i < 100; ++i) arena.engine.step(kStep);
  const long before = bench::allocationCount();
  for (auto _ : state) arena.engine.step(kStep);
  report(state, before);
}
BENCHMARK(BM_PropsWithoutCar)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
