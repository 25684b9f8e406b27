#include "engine/ContinuousRotation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void ContinuousRotation::update() {
  Transform& t = gameObject().transform();
  // Normalized each step so hours of spinning do not drift the rotation out of shape.
  t.setLocalRotation(
      normalized(t.localRotation() * Quat::axisAngle(axis, degreesPerSecond * Time::deltaTime())));
}

}  // namespace engine
