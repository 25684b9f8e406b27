// One frame of a scene with many active behaviours and many waiting timed sequences.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

namespace {

engine::Sequence waitLong() { co_await engine::wait(1.0e6f); }

class Ticker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Ticker)
 public:
  void update() override { ++ticks; }
  void lateUpdate() override { ticks += 2; }
  long ticks = 0;
};

// What most of a duel's behaviours are: colliders, joints, images, texts that take no frame step.
class Still : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Still)
};

class Mover : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Mover)
 public:
  void update() override { ++ticks; }
  long ticks = 0;
};

// `count` behaviours, each with a sequence that waits for the whole run; `add` puts the i-th one.
template <class Add>
void runFrames(benchmark::State& state, Add add) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine.scenes().setSceneList({{"Bench", [count, add](engine::Scene& s) -> engine::SceneBuild {
                                   for (int i = 0; i < count; ++i) add(s.createObject("b"), i);
                                   co_return;
                                 }}});
  engine.scenes().loadScene("Bench");
  engine.step(1.0f / 60.0f);  // starts
  for (auto* object : engine.scene()->allObjects()) {
    auto* behaviour = dynamic_cast<engine::Behaviour*>(object->components().back().get());
    behaviour->startSequence(waitLong());
  }
  const long before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0f / 60.0f);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["behaviours"] = static_cast<double>(engine.scene()->liveBehaviourCount());
  state.counters["sequences"] = static_cast<double>(engine.scene()->scheduler().size());
}

void BM_FrameWithBehavioursAndWaitingSequences(benchmark::State& state) {
  runFrames(state, [](engine::GameObject& object, int) { object.addComponent<Ticker>(); });
}
BENCHMARK(BM_FrameWithBehavioursAndWaitingSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A duel's mix: about one behaviour in seven has a frame step, the rest none.
void BM_FrameWithADuelsMixOfSteps(benchmark::State& state) {
  runFrames(state, [](engine::GameObject& object, int i) {
    if (i % 20 < 3) {
      object.addComponent<Mover>();
    } else {
      object.addComponent<Still>();
    }
  });
}
BENCHMARK(BM_FrameWithADuelsMixOfSteps)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
