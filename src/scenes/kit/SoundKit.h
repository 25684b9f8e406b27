#pragma once
// The game's sound clips and the sound manager object every scene that makes sounds carries.

#include "engine/Audio.h"
#include "engine/Scene.h"

class SoundManagerScript;

namespace scenes {

// The clips by the names of their files under assets/sounds/ (without extension).
const engine::AudioClip& soundClip(std::string_view name);

// A "SoundManager" object with its three audio sources and every clip wired.
SoundManagerScript& buildSoundManager(engine::Scene& scene);

}  // namespace scenes
