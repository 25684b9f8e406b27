#include "scenes/kit/SoundKit.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

const std::array kClips = {
    engine::AudioClip{"button_click", 0.12f}, engine::AudioClip{"light_switch", 0.2f},
    engine::AudioClip{"menu_music", 24.0f},   engine::AudioClip{"horn", 0.6f},
    engine::AudioClip{"seat_belt", 0.5f},     engine::AudioClip{"parking_complete", 1.2f},
    engine::AudioClip{"transition", 0.7f},    engine::AudioClip{"level_complete", 2.5f},
    engine::AudioClip{"level_failed", 2.2f},  engine::AudioClip{"xp_up", 0.6f},
    engine::AudioClip{"xp_down", 0.6f},       engine::AudioClip{"purchase", 1.0f},
    engine::AudioClip{"timer_warning", 0.4f}, engine::AudioClip{"blast", 1.5f},
    engine::AudioClip{"crash", 1.0f},         engine::AudioClip{"coin", 0.5f},
    engine::AudioClip{"power_up", 0.8f},      engine::AudioClip{"slap", 0.32f},
};

}  // namespace

const engine::AudioClip& soundClip(std::string_view name) {
  for (const auto& clip : kClips) {
    if (clip.name == name) return clip;
  }
  throw std::invalid_argument("AUDIO: no sound clip named \"" + std::string(name) + "\"");
}

SoundManagerScript& buildSoundManager(engine::Scene& scene) {
  engine::GameObject& object = scene.createObject("SoundManager");
  object.addComponent<engine::AudioSource>();
  auto& horn = scene.createObject("Horn", &object).addComponent<engine::AudioSource>();
  auto& gameOver = scene.createObject("GameOver", &object).addComponent<engine::AudioSource>();
  auto& manager = object.addComponent<SoundManagerScript>();
  manager.hornAudioSource_Component = &horn;
  manager.GameoverAudioSource_Component = &gameOver;
  manager.buttonClick_Clip = &soundClip("button_click");
  manager.lightOnOff_Clip = &soundClip("light_switch");
  manager.mainmenu_Clip = &soundClip("menu_music");
  // "hornStart" is what a landed slap plays, so the horn clip is the slap; the traffic car's horn
  // is a horn.
  manager.horn_Clip = &soundClip("slap");
  manager.trafficHorn_Clip = &soundClip("horn");
  manager.seatBelt_Clip = &soundClip("seat_belt");
  manager.parkingComplete_Clip = &soundClip("parking_complete");
  manager.transitionSound = &soundClip("transition");
  manager.levelComplete_Clip = &soundClip("level_complete");
  manager.levelFailed_Clip = &soundClip("level_failed");
  manager.xpIncreament_Clip = &soundClip("xp_up");
  manager.xpDecreament_Clip = &soundClip("xp_down");
  manager.carPurchased_Clip = &soundClip("purchase");
  manager.timerWarning_Clip = &soundClip("timer_warning");
  manager.Blast = &soundClip("blast");
  manager.Crash = &soundClip("crash");
  manager.coin = &soundClip("coin");
  manager.powerSound = &soundClip("power_up");
  return manager;
}

}  // namespace scenes
