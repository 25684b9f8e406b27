// The fighters of a gameplay scene: building all fourteen (part of every duel's scene load), and
// a frame with the two chosen ones animating over their kinematic ragdoll bodies.
#include "scenes/kit/Characters.h"

#include <benchmark/benchmark.h>

#include "engine/AnimationAssets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "platform/physics/BulletWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Takes the opponent's slap clip event, where the duel's opponent behaviour would.
class HitTaker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HitTaker)
 public:
  void Damage() {}
  static void describe(engine::TypeBuilder<HitTaker>& t) { t.operation("Damage", &HitTaker::Damage); }
};

void buildAll(engine::Scene& scene, bool onlyFirstPair) {
  for (int i = 0; i < scenes::kCharacterCount; ++i) {
    scenes::Fighter f = scenes::buildCharacter(scene, i);
    f.body.root->setActive(!onlyFirstPair || i == 0);
  }
  for (int i = 0; i < scenes::kOpponentCount; ++i) {
    scenes::Fighter f = scenes::buildOpponent(
        scene, i, nullptr, [](const scenes::Fighter& built) { built.body.root->addComponent<HitTaker>(); });
    f.body.root->transform().setPosition({0, 0, 1.5f});
    f.body.root->setActive(!onlyFirstPair || i == 0);
  }
}

void loadFighters(engine::Engine& engine, bool onlyFirstPair) {
  engine::TypeRegistry::instance().add<HitTaker>();
  engine.scenes().setSceneList({{"Bench", [onlyFirstPair](engine::Scene& s) -> engine::SceneBuild {
                                   buildAll(s, onlyFirstPair);
                                   co_return;
                                 }}});
  engine.scenes().loadScene("Bench");
}

// The animation files are parsed once per run and cached, as in the game.
void BM_BuildFourteenFighters(benchmark::State& state) {
  engine::Engine engine{platform::makeBulletWorld};
  for (auto _ : state) loadFighters(engine, false);
}
BENCHMARK(BM_BuildFourteenFighters)->Unit(benchmark::kMillisecond);

void BM_DuelFrameWithTwoActiveFighters(benchmark::State& state) {
  engine::Engine engine{platform::makeBulletWorld};
  loadFighters(engine, true);
  engine.step(kFrame);
  for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_DuelFrameWithTwoActiveFighters)->Unit(benchmark::kMicrosecond);

}  // namespace
