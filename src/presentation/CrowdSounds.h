#pragma once
// What the room hears of a duel, beyond the game's own sounds: the referee whistles it in and
// whistles at a knock-out; the crowd murmurs all through it, cheers a landed slap as loudly as it
// hurt, gasps at a knock-out, applauds the player's win and groans at a loss; and the player's slap lands as
// hard as its damage (the mixer's accent on the next slap sound the game plays). It reads the fighters'
// health and animators and the game-over flag, plays through its own sources under the sound manager (so the
// sound setting mutes them with the rest) and never through the sound manager's named clips: a run's trace is
// the same with it or without it.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

class GamePlay_Script;

namespace presentation {

class CrowdSounds : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CrowdSounds)
 public:
  GamePlay_Script* match = nullptr;
  engine::AudioSource* murmur = nullptr;     // loops the room's murmur from the start
  engine::AudioSource* reactions = nullptr;  // the cheers, gasps, applause and groans
  const engine::AudioClip* slap = nullptr;   // the clip the game plays for a landed slap
  const engine::AudioClip* cheer = nullptr;
  const engine::AudioClip* gasp = nullptr;
  const engine::AudioClip* applause = nullptr;
  const engine::AudioClip* groan = nullptr;
  const engine::AudioClip* whistle = nullptr;

  // How loud a slap of this damage lands, and how loud the crowd cheers it: a graze is heard, a
  // full hit (SlapImpact's full-shake damage) at the mix's level.
  static float slapGain(float damage);
  static float cheerGain(float damage);

  void update() override;

  static void describe(engine::TypeBuilder<CrowdSounds>& type);

 private:
  void react(const engine::AudioClip& clip, float gain);

  bool known_ = false;  // the fighters have been looked at once
  float playerHealth_ = 0.0f, opponentHealth_ = 0.0f;
  bool playerDown_ = false, opponentDown_ = false;
  bool over_ = false;
};

}  // namespace presentation
