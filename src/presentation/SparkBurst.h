#pragma once
// Flying sparks of a hit effect: pieces that leave the centre fast, slow down, fall a little and
// shrink away. The directions are laid out at build, so a burst never draws a random number.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class ShapeRenderer;
}

namespace presentation {

class SparkBurst : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SparkBurst)
 public:
  engine::ShapeRenderer* pieces = nullptr;  // set by the effect's build
  float speed = 3.0f;                       // metres a second at the start
  float lifetime = 0.45f;                   // seconds until the pieces are gone
  bool slapHit = false;    // a slap's effect at a face: the duel's SlapImpact hears of it as it starts
  bool announced = false;  // the impact has seen it

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<SparkBurst>& type);

 private:
  std::vector<engine::Vec3> directions_;
  std::vector<engine::Vec3> sizes_;
  float age_ = 0.0f;
};

}  // namespace presentation
