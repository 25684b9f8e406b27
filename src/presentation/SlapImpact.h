#pragma once
// What a landed slap looks like beyond the fighters' own reactions: when a slap's hit effect
// appears at a face, the damage that slap dealt rises from that face as a number (coloured by the
// player's accuracy band, or the opponent's red), and the window is asked for a hit-stop and a
// shake as strong as the damage. It reads the fighters' health and the accuracy cursor, writes
// only its own numbers, and never draws a random number, so a run's trace is the same with it or
// without it.

#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class GamePlay_Script;

namespace presentation {

class SlapImpact : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SlapImpact)
 public:
  GamePlay_Script* match = nullptr;
  std::array<engine::Text*, 3> numbers{};  // a few, for hits that overlap

  static constexpr float kHitStopSeconds = 0.08f;
  static constexpr float kFullShakeDamage = 40.0f;  // a slap this hard shakes at full strength
  static constexpr float kNumberSeconds = 0.9f;
  static constexpr float kUnseenHitSeconds = 1.0f;  // a hit whose effect never came shows anyway

  // Its object's name, by which a slap's effect finds it.
  static constexpr std::string_view kObjectName = "DamageNumbers";

  void update() override;
  // A slap's hit effect has appeared at `where` (SparkBurst tells it as it starts).
  void effectAppeared(engine::Vec3 where);

  static void describe(engine::TypeBuilder<SlapImpact>& type);

  // Where a world point shows on the duel's reference canvas, relative to its centre, y up, as the
  // window shows it: from `camera` (a "Main Camera" looking along its +z) or, without one, from
  // the window's default view of the duel.
  static engine::Vec3 onCanvas(engine::Vec3 world, const engine::Transform* camera = nullptr);
  // The colour of a damage number for the accuracy cursor's local x.
  static engine::Color accuracyColor(float cursorX);

 private:
  struct Victim {
    float lastHealth = 0.0f;
    float pending = 0.0f;  // damage not shown yet
    float pendingFor = 0.0f;
    engine::Color color;
    bool known = false;
    engine::Vec3 face;           // where its last effect was
    float sinceLanding = 10.0f;  // seconds since that effect
  };
  struct Floating {
    float age = -1.0f;  // < 0: free
    engine::Vec3 from;
  };

  void watch(Victim& victim, float health, engine::Color color);
  void land(Victim& victim, engine::Vec3 face);
  void animateNumbers(float dt);

  Victim opponent_, player_;
  std::array<Floating, 3> floating_{};
  std::array<engine::Vec3, 4> appeared_{};  // effects since the last frame step; more are dropped
  std::size_t appearedCount_ = 0;
};

}  // namespace presentation
