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

class Ticker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Ticker)
 public:
  void update() override { ++ticks; }
  void lateUpdate() override { ticks += 2; }
  engine::Sequence waitLong() { co_await engine::wait(1.0e6f); }
  long ticks = 0;
};

void BM_FrameWithBehavioursAndWaitingSequences(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine.scenes().setSceneList({{"Bench", [count](engine::Scene& s) -> engine::SceneBuild {
                                   for (int i = 0; i < count; ++i) {
                                     s.createObject("ticker").addComponent<Ticker>();
                                   }
                                   co_return;
                                 }}});
  engine.scenes().loadScene("Bench");
  engine.step(1.0f / 60.0f);  // starts
  for (auto* object : engine.scene()->allObjects()) {
    auto* ticker = object->getComponent<Ticker>();
    ticker->startSequence(ticker->waitLong());
  }
  const long before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0f / 60.0f);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["behaviours"] = static_cast<double>(engine.scene()->liveBehaviourCount());
  state.counters["sequences"] = static_cast<double>(engine.scene()->scheduler().size());
}
BENCHMARK(BM_FrameWithBehavioursAndWaitingSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
