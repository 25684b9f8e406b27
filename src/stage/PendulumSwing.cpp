#include "stage/PendulumSwing.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

}  // namespace

// On the physics step, so the weight's body moves with the simulation it strikes in; steps run on
// game time, so a frozen game holds the swing.
void PendulumSwing::fixedUpdate() {
  swung_ += engine::Time::fixedDeltaTime();
  const float angle = amplitude * std::sin(kTwoPi * (swung_ / period + phase));
  transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

void PendulumSwing::describe(engine::TypeBuilder<PendulumSwing>& type) {
  type.field("amplitude", &PendulumSwing::amplitude)
      .field("period", &PendulumSwing::period)
      .field("phase", &PendulumSwing::phase)
      .check([](const PendulumSwing& p) {
        return p.period > 0.0f ? std::string{} : "period must be above 0, is " + engine::toText(p.period);
      });
}
