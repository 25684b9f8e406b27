#pragma once
// Plays the game's sound effects and jingles by name on one of three audio sources.

#include <string>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class SoundManagerScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SoundManagerScript)
 public:
  engine::AudioSource* audioSource_Component = nullptr;  // replaced at wake by this object's own
  engine::AudioSource* hornAudioSource_Component = nullptr;
  engine::AudioSource* GameoverAudioSource_Component = nullptr;
  const engine::AudioClip* buttonClick_Clip = nullptr;
  const engine::AudioClip* lightOnOff_Clip = nullptr;
  const engine::AudioClip* mainmenu_Clip = nullptr;
  const engine::AudioClip* horn_Clip = nullptr;
  const engine::AudioClip* trafficHorn_Clip = nullptr;
  const engine::AudioClip* seatBelt_Clip = nullptr;
  const engine::AudioClip* parkingComplete_Clip = nullptr;
  const engine::AudioClip* transitionSound = nullptr;
  const engine::AudioClip* levelComplete_Clip = nullptr;
  const engine::AudioClip* levelFailed_Clip = nullptr;
  const engine::AudioClip* xpIncreament_Clip = nullptr;
  const engine::AudioClip* xpDecreament_Clip = nullptr;
  const engine::AudioClip* carPurchased_Clip = nullptr;
  const engine::AudioClip* timerWarning_Clip = nullptr;
  const engine::AudioClip* Blast = nullptr;
  const engine::AudioClip* Crash = nullptr;
  const engine::AudioClip* coin = nullptr;
  const engine::AudioClip* powerSound = nullptr;

  void awake() override;
  // Exact, case-sensitive names; any other name is ignored.
  void PlayAudioClip(std::string currentClipName);

  static void describe(engine::TypeBuilder<SoundManagerScript>& type);
};
