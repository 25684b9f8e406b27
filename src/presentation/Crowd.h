#pragma once
// The spectators round the duel's table, moved by hand rather than by clips (they are background,
// and twenty animators would cost more than they show): they idle and sway, lean in while the
// player holds the aim, throw their arms up when a slap lands, clutch their heads at a knock-out
// and clap when the duel is won. It reads the fighters' health, the aim and the game-over flags and
// writes only the spectators' own bones, so a run's trace is the same with it or without it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

class GamePlay_Script;

namespace presentation {

class Crowd : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Crowd)
 public:
  enum class Mood { Idle, LeanIn, Cheer, Gasp, Clap, Count };
  // The bones a spectator moves, in the order of `Spectator::bones`.
  enum Part {
    kHips,
    kSpine,
    kChest,
    kHead,
    kLeftUpperArm,
    kLeftLowerArm,
    kRightUpperArm,
    kRightLowerArm,
    kParts
  };

  struct Spectator {
    std::array<engine::Transform*, kParts> bones{};
    engine::Vec3 hipsRest;
    float phase = 0.0f;  // seconds: each one's sway and cheer out of step with the others
    float zeal = 1.0f;   // how big its moves are
    std::array<engine::Vec3, kParts> angles{};  // degrees, eased towards the mood's pose
  };

  GamePlay_Script* match = nullptr;
  engine::GameObject* spectators = nullptr;  // their group; a runner script can hide it
  engine::GameObject* props = nullptr;       // the room's dressing they stand in, likewise
  std::vector<Spectator> crowd;

  static constexpr float kCheerSeconds = 2.2f;
  static constexpr float kGaspSeconds = 1.6f;  // at a fall, whatever comes of it
  static constexpr float kEase = 8.0f;         // per second, towards the next pose

  Mood mood() const { return mood_; }
  void update() override;

  static void describe(engine::TypeBuilder<Crowd>& type);

 private:
  Mood readDuel(float dt);
  void pose(Spectator& s, float dt) const;

  bool known_ = false;
  float playerHealth_ = 0.0f, opponentHealth_ = 0.0f;
  float cheer_ = 0.0f;  // seconds of cheering left
  float gasp_ = 0.0f;   // seconds of gasping left
  bool someoneDown_ = false;
  float time_ = 0.0f;
  Mood mood_ = Mood::Idle;
};

}  // namespace presentation
