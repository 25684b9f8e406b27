#pragma once
// Brings a knocked-out fighter back onto its feet when a revive switches its ragdoll off. The
// ragdoll leaves the bones where they fell (the animation turns them, it never places them), so
// for a short moment of wall-clock time the bones glide from there into the animated pose on
// the bones' own lengths. It moves bones only: the game's waits, values and trace are the same
// with it or without it.

#include <array>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace presentation {

class GetUp : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(GetUp)
 public:
  float seconds = 0.8f;  // the whole get-up, unscaled

  void start() override;
  void lateUpdate() override;

  bool gettingUp() const { return elapsed_ >= 0.0f; }

  static void describe(engine::TypeBuilder<GetUp>& type);

 private:
  struct Bone {
    engine::Transform* transform = nullptr;
    engine::Vec3 standing;  // local position as built
    engine::Vec3 fallenAt;
    engine::Quat fallenTurn;
  };
  std::array<Bone, static_cast<int>(engine::HumanBone::Count)> bones_{};
  engine::Animator* animator_ = nullptr;
  bool down_ = false;
  float elapsed_ = -1.0f;  // seconds into the get-up; negative while none runs
};

}  // namespace presentation
