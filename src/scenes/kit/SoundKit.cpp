#include "scenes/kit/SoundKit.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

using S = SoundManagerScript;

// Lengths in seconds, as the bank makes them; the music and the beds loop.
const std::array kClips = {
    engine::AudioClip{"button_click", 0.06f},
    engine::AudioClip{"light_switch", 0.12f},
    engine::AudioClip{"music_menu", 34.3f},
    engine::AudioClip{"music_duel", 30.48f},
    engine::AudioClip{"music_stage", 32.0f},
    engine::AudioClip{"horn", 0.42f},
    engine::AudioClip{"seat_belt", 0.5f},
    engine::AudioClip{"parking_complete", 1.2f},
    engine::AudioClip{"transition", 0.45f},
    engine::AudioClip{"level_complete", 2.2f},
    engine::AudioClip{"level_failed", 2.0f},
    engine::AudioClip{"xp_up", 0.5f},
    engine::AudioClip{"xp_down", 0.55f},
    engine::AudioClip{"purchase", 1.0f},
    engine::AudioClip{"timer_warning", 0.25f},
    engine::AudioClip{"blast", 1.5f},
    engine::AudioClip{"crash", 1.0f},
    engine::AudioClip{"coin", 0.5f},
    engine::AudioClip{"power_up", 0.7f},
    engine::AudioClip{"slap", 0.22f},
    engine::AudioClip{"whoosh", 0.4f},
    engine::AudioClip{"engine", 1.0f},
    engine::AudioClip{"tyres", 1.0f},
    engine::AudioClip{"crowd_murmur", 4.0f},
    engine::AudioClip{"crowd_cheer", 2.2f},
    engine::AudioClip{"crowd_gasp", 1.0f},
    engine::AudioClip{"crowd_groan", 1.7f},
    engine::AudioClip{"applause", 3.0f},
    engine::AudioClip{"referee_whistle", 0.62f},
};

// "hornStart" is what a landed slap plays, so the horn clip is the slap; the traffic car's horn
// is a horn.
constexpr ManagerClip kManagerClips[] = {
    {"buttonClick_Clip", &S::buttonClick_Clip, "button_click"},
    {"lightOnOff_Clip", &S::lightOnOff_Clip, "light_switch"},
    {"mainmenu_Clip", &S::mainmenu_Clip, "music_menu"},
    {"horn_Clip", &S::horn_Clip, "slap"},
    {"trafficHorn_Clip", &S::trafficHorn_Clip, "horn"},
    {"seatBelt_Clip", &S::seatBelt_Clip, "seat_belt"},
    {"parkingComplete_Clip", &S::parkingComplete_Clip, "parking_complete"},
    {"transitionSound", &S::transitionSound, "transition"},
    {"levelComplete_Clip", &S::levelComplete_Clip, "level_complete"},
    {"levelFailed_Clip", &S::levelFailed_Clip, "level_failed"},
    {"xpIncreament_Clip", &S::xpIncreament_Clip, "xp_up"},
    {"xpDecreament_Clip", &S::xpDecreament_Clip, "xp_down"},
    {"carPurchased_Clip", &S::carPurchased_Clip, "purchase"},
    {"timerWarning_Clip", &S::timerWarning_Clip, "timer_warning"},
    {"Blast", &S::Blast, "blast"},
    {"Crash", &S::Crash, "crash"},
    {"coin", &S::coin, "coin"},
    {"powerSound", &S::powerSound, "power_up"},
};

}  // namespace

const engine::AudioClip& soundClip(std::string_view name) {
  for (const auto& clip : kClips) {
    if (clip.name == name) return clip;
  }
  throw std::invalid_argument("AUDIO: no sound clip named \"" + std::string(name) + "\"");
}

std::span<const engine::AudioClip> soundClips() { return kClips; }

std::span<const ManagerClip> managerClips() { return kManagerClips; }

SoundManagerScript& buildSoundManager(engine::Scene& scene) {
  engine::GameObject& object = scene.createObject("SoundManager");
  object.addComponent<engine::AudioSource>();
  auto& horn = scene.createObject("Horn", &object).addComponent<engine::AudioSource>();
  auto& gameOver = scene.createObject("GameOver", &object).addComponent<engine::AudioSource>();
  auto& manager = object.addComponent<SoundManagerScript>();
  manager.hornAudioSource_Component = &horn;
  manager.GameoverAudioSource_Component = &gameOver;
  for (const ManagerClip& c : kManagerClips) manager.*(c.member) = &soundClip(c.clip);
  return manager;
}

}  // namespace scenes
