// The simulated network's frame: an idle pump (the common case), and a pump whose answers cross
// to the worker thread and back, by the number of answers in the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ads/SimulatedAdNetwork.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void IdlePump(benchmark::State& state) {
  platform::SimulatedAdNetwork network;
  network.pump(kFrame);
  for (auto _ : state) network.pump(kFrame);
}
BENCHMARK(IdlePump);

// Each iteration asks for N videos with no delay, so the next pump hands N answers over.
void PumpWithAnswers(benchmark::State& state) {
  platform::SimulatedAdNetwork network({.initSeconds = 0.0f, .loadSeconds = 0.0f});
  long delivered = 0;
  network.events().rewardedVideoLoaded.subscribe(&delivered, [&](const std::string&) { ++delivered; });
  const platform::RewardedVideoRequest request{.adUnit = "video-unit"};
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i) network.requestRewardedVideo(request);
    state.ResumeTiming();
    network.pump(kFrame);
  }
  state.SetItemsProcessed(delivered);
}
BENCHMARK(PumpWithAnswers)->Arg(1)->Arg(10)->Arg(1000);

}  // namespace
