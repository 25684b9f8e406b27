#pragma once
// The whoosh of a swinging hand, heard only: when a fighter's animator enters one of its slap
// states, the swing's sound plays once through this object's source (under the sound manager, so
// the sound setting mutes it with the others). It goes straight to the mixer, never through the
// sound manager's named clips: a run's trace is the same with it or without it.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace presentation {

class SwingWhoosh : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SwingWhoosh)
 public:
  engine::AudioSource* source = nullptr;
  const engine::AudioClip* whoosh = nullptr;
  std::vector<engine::Animator*> fighters;  // every fighter of the scene; the hidden ones never swing

  void update() override;

  static void describe(engine::TypeBuilder<SwingWhoosh>& type);

 private:
  std::vector<bool> swinging_;  // by fighter, as of the last frame
};

}  // namespace presentation
