// Per-frame and per-tap costs of the UI layer: running tweens, and finding the control under a tap.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"

namespace {

engine::Scene& runningScene(engine::Engine& engine) {
  engine.scenes().setSceneList({{"Bench", [](engine::Scene&) -> engine::SceneBuild { co_return; }}});
  engine.scenes().loadScene("Bench");
  return *engine.scene();
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = runningScene(engine);
  engine::Tweener& tweener = engine::Tweener::of(scene);
  for (int i = 0; i < state.range(0); ++i) {
    // Long enough that none ends while measured.
    tweener.moveLocalX(scene.createObject("card"), 730.0f, 1.0e6f, engine::Ease::InOutSine);
  }
  for (auto _ : state) engine.step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1)->Arg(100);

// A menu-sized canvas: rows of buttons with labels, under a full-screen backdrop that takes no taps.
void BM_HitTest(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = runningScene(engine);
  engine::GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  scene.createObject("backdrop", &canvas).addComponent<engine::Image>().raycastTarget = false;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& button = scene.createObject("button", &canvas);
    button.transform().setLocalPosition(
        {static_cast<float>(i % 10) * 150.0f - 700.0f, static_cast<float>(i / 10) * 110.0f - 400.0f, 0.0f});
    button.addComponent<engine::Button>();
    scene.createObject("label", &button).addComponent<engine::Text>();
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::hitTest(scene, 960.0f, 540.0f));
}
BENCHMARK(BM_HitTest)->Arg(20)->Arg(80);

}  // namespace
