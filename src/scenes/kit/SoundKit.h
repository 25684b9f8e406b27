#pragma once
// The game's sound clips and the sound manager object every scene that makes sounds carries.

#include <span>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Scene.h"

class SoundManagerScript;

namespace scenes {

// The clips by the names of their sounds in the bank (without extension).
const engine::AudioClip& soundClip(std::string_view name);
std::span<const engine::AudioClip> soundClips();

// Which clip each of the sound manager's clip fields holds, by the field's name.
struct ManagerClip {
  std::string_view field;
  const engine::AudioClip* SoundManagerScript::*member;
  std::string_view clip;
};
std::span<const ManagerClip> managerClips();

// A "SoundManager" object with its three audio sources and every clip wired.
SoundManagerScript& buildSoundManager(engine::Scene& scene);

}  // namespace scenes
