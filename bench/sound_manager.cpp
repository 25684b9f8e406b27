// PlayAudioClip's name lookup: the first and last names of its table, and a name it ignores.
// "hornStop" and "mainmenu" start no new voice per call, so the mixer stays the same size.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SilentMixer.h"
#include "platform/Services.h"
#include "state/SoundManagerScript.h"

namespace {

void BM_PlayAudioClip(benchmark::State& state, const std::string& name) {
  engine::SilentMixer mixer;
  const platform::ServicesScope services({.mixer = &mixer});
  const engine::AudioClip horn{"horn"};
  const engine::AudioClip music{"music_menu"};
  {
    engine::Engine engine;
    SoundManagerScript* manager = nullptr;
    engine.scenes().setSceneList({{"Bench", [&](engine::Scene& s) -> engine::SceneBuild {
                                     engine::GameObject& object = s.createObject("SoundManager");
                                     object.addComponent<engine::AudioSource>();
                                     manager = &object.addComponent<SoundManagerScript>();
                                     manager->hornAudioSource_Component =
                                         &object.addComponent<engine::AudioSource>();
                                     manager->horn_Clip = &horn;
                                     manager->mainmenu_Clip = &music;
                                     co_return;
                                   }}});
    engine.scenes().loadScene("Bench");
    for (auto _ : state) {
      manager->PlayAudioClip(name);
      benchmark::ClobberMemory();
    }
  }
}

// The string is built once at registration and passed by reference, which keeps its construction
// out of the timing.
BENCHMARK_CAPTURE(BM_PlayAudioClip, firstName, std::string("mainmenu"));
BENCHMARK_CAPTURE(BM_PlayAudioClip, seventhName, std::string("hornStop"));
BENCHMARK_CAPTURE(BM_PlayAudioClip, unknownName, std::string("levelCompleted"));

}  // namespace
