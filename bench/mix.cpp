// A frame's worth of the game's mix in the audio callback: eight effects over the duel's music,
// in the device's blocks of 1024 stereo frames (23 ms at 44.1 kHz). The callback must never
// allocate: the count of allocations is shown, and it must stay 0. And what making the bank costs:
// the effects as the device opens, the crowd as a duel starts, a piece of music as its place first
// plays it.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "platform/sdl/SoundBank.h"
#include "platform/sdl/VoiceMix.h"

namespace {

using namespace platform::sdl;

std::vector<std::int16_t> made(const char* name) {
  return pcmOf(bankSamples(*findBankSound(name), kGameSampleRate));
}

void BM_MixEightVoicesAndMusic(benchmark::State& state) {
  const std::vector<std::int16_t> music = made("music_duel"), slap = made("slap"),
                                  cheer = made("crowd_cheer"), murmur = made("crowd_murmur");
  const MixSound musicSound{music, true, false}, slapSound{slap, false, true}, cheerSound{cheer, false, true},
      murmurSound{murmur, false, false};
  VoiceMix mix(kGameSampleRate);
  mix.start(musicSound, 1.0f, true);
  mix.start(murmurSound, 1.0f, true);
  std::vector<int> pitched;
  for (int i = 0; i < 7; ++i) pitched.push_back(mix.start(i % 2 ? cheerSound : slapSound, 1.0f, true));
  mix.setPitch(pitched[0], 1.3f);  // an engine's note, read between samples
  std::vector<std::int16_t> block(2 * 1024);
  mix.mix(block, 2);
  const long before = bench::allocationCount();
  for (auto _ : state) {
    mix.mix(block, 2);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["allocations"] = static_cast<double>(bench::allocationCount() - before);
  state.counters["voices"] = 9;
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixEightVoicesAndMusic);

// The sounds of one family (SoundBank.h), as the mixer makes them together; "" is what it makes
// as the device opens.
void BM_MakeAFamily(benchmark::State& state, std::string_view family) {
  for (auto _ : state) {
    for (const BankSound& sound : bankSounds()) {
      if (sound.family != family) continue;
      for (int take = 0; take < sound.takes; ++take)
        benchmark::DoNotOptimize(bankSamples(sound, kGameSampleRate, take).data());
    }
  }
}
BENCHMARK_CAPTURE(BM_MakeAFamily, atOpen, std::string_view{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeAFamily, crowd, std::string_view{"crowd"})->Unit(benchmark::kMillisecond);

void BM_MakeAPieceOfMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(made("music_duel").data());
}
BENCHMARK(BM_MakeAPieceOfMusic)->Unit(benchmark::kMillisecond);

}  // namespace
