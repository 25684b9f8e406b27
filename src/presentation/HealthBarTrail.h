#pragma once
// A health bar that drains instead of jumping: over the bar's own fill (which the fighters set at
// once) it lays a segment of the fill's colour that eases down to the new value, and behind that a
// pale "damage" segment that waits a moment and then follows. It only reads the bar.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace presentation {

class HealthBarTrail : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HealthBarTrail)
 public:
  engine::Slider* bar = nullptr;
  engine::Image* easing = nullptr;  // children of the bar, drawn over its fill
  engine::Image* trail = nullptr;

  static constexpr float kEaseRate = 12.0f;   // of the gap closed per second, exponentially
  static constexpr float kTrailWait = 0.45f;  // seconds the damage shows still
  static constexpr float kTrailSpeed = 0.6f;  // of the bar per second once it moves

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<HealthBarTrail>& type);

 private:
  void place(engine::Image& segment, float from, float to) const;

  float eased_ = 1.0f;  // shares of the bar
  float trailed_ = 1.0f;
  float waited_ = 0.0f;
};

}  // namespace presentation
