#pragma once
// The player's car shows the damage the stage counts: the whole percentage under the REPAIR
// button. Dents show one by one as it grows (each has the percentage from which it shows), the
// paint dulls, the bonnet buckles, and from a fifth on smoke rises from under the bonnet, more and
// darker the worse it gets; a repair takes it all away with the number. It reads the number the
// match controller keeps and writes only its own shapes, so the stage plays the same without it.

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

class GamePlay_Script;

namespace presentation {

class CarWear : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarWear)
 public:
  GamePlay_Script* match = nullptr;       // its damage is the one shown
  engine::ShapeRenderer* body = nullptr;  // the car's paint, dulled
  std::size_t bonnet = 0;                 // body's entry that buckles
  // Each drawn on an object of its own, hidden until it shows: the i-th of n from (i + 1) * 100 /
  // (n + 1) percent.
  std::vector<engine::GameObject*> dents;
  engine::ShapeRenderer* smoke = nullptr;  // puffs that rise in turn, on an object hidden below the threshold

  static constexpr int kSmokeFrom = 20;    // percent
  static constexpr float kBuckle = 14.0f;  // degrees the bonnet's front lifts at 100 %
  static constexpr float kDull = 0.45f;    // of the paint's brightness lost at 100 %
  static constexpr float kPuffSeconds = 1.1f;

  // How many of `count` dents show at `damage` percent.
  static std::size_t dentsShown(int damage, std::size_t count);

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<CarWear>& type);

 private:
  void showDamage(int damage);
  void driftSmoke(int damage);

  std::vector<engine::Color> paint_;
  std::vector<engine::Vec3> puffsAt_;
  engine::Quat bonnetRest_;
  int shown_ = -1;
  float clock_ = 0.0f;
};

}  // namespace presentation
