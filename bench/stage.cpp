// A frame of the driving stage with everything in it going: the four traffic cars on their loops,
// the police lights flashing, the pendulum swinging, the props at rest or flying, the radar and
// the countdown; once with the player on foot and once driving through the props.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "app/SceneQuery.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/Vehicle.h"
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "scenes/stage/StageLayout.h"

namespace {

void BM_StageFrameOnFoot(benchmark::State& state) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene("Stage");
  for (int i = 0; i < 60; ++i) session.frame();
  for (auto _ : state) session.frame();
}
BENCHMARK(BM_StageFrameOnFoot)->Unit(benchmark::kMicrosecond);

// Full throttle down the road from the start through the props, set back to the start every five
// seconds (before the pendulum), so each stretch knocks the props that are still about.
void BM_StageFrameDriving(benchmark::State& state) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session({store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene("Stage");
  for (int i = 0; i < 30; ++i) session.frame();
  engine::Scene& scene = *session.engine().scene();
  engine::BoundCall(*app::findBehaviour(scene, "PlayerSeat"), "GetIn")();
  engine::BoundCall(*app::findBehaviour(scene, "CarDriver"), "GasDown")();
  engine::GameObject& car = *scene.find("PlayerCar");
  auto* vehicle = car.getComponent<engine::Vehicle>();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 300 == 0) {
      state.PauseTiming();
      car.transform().setPosition(scenes::stage_layout::kCarStart + engine::Vec3{0, 0.7f, 0});
      car.transform().setRotation(engine::Quat::identity());
      vehicle->stopDead();
      state.ResumeTiming();
    }
    session.frame();
  }
}
BENCHMARK(BM_StageFrameDriving)->Unit(benchmark::kMicrosecond);

}  // namespace
