/*
 * Turns the pointer's movement round the rim into a wheel angle. OnPointerDown only notes where
 * the pointer starts, so a press does not make the wheel jump; update then adds the change of
 * pointer angle while dragging, or runs the angle back to 0, and draws the result on the rim.
 */
#include "stage/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"

namespace {

// The same turn written between -180 and 180 degrees, so a drag across "down" is not a spin.
float wrapped(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}

}  // namespace

void SteeringWheel::OnPointerDown() {
  dragging_ = true;
  lastPointerAngle_ = pointerAngle();
}

void SteeringWheel::OnPointerUp() { dragging_ = false; }

void SteeringWheel::update() {
  // Ends the drag even when the release never reached OnPointerUp.
  if (dragging_ && !engine::Input::pointer().held) dragging_ = false;
  if (dragging_) {
    const float now = pointerAngle();
    // From 170 to -170 the raw difference is -340, which wrapped makes 20, so the wheel goes on
    // clockwise. At full lock the pointer angle is still followed, so dragging back moves the
    // wheel at once.
    angle_ = std::clamp(angle_ + wrapped(now - lastPointerAngle_), -maxAngle, maxAngle);
    lastPointerAngle_ = now;
  } else {
    const float back = returnSpeed * engine::Time::deltaTime();
    // The bound at 0 keeps a step from overshooting: at 5 degrees with a step of 7 the wheel stops
    // at 0 instead of going to -2.
    angle_ = angle_ > 0.0f ? std::max(0.0f, angle_ - back) : std::min(0.0f, angle_ + back);
  }
  // Widgets turn anticlockwise for a positive angle about z.
  rim->transform().setLocalEulerAngles({0.0f, 0.0f, -angle_});
}

float SteeringWheel::pointerAngle() const {
  const engine::Rect r = rim->screenRect();
  const engine::Input::PointerState p = engine::Input::pointer();
  // Sideways offset first and the screen's y reversed, so up is 0 and a pointer right of the
  // centre is 90.
  return std::atan2(p.x - (r.x + r.width / 2), (r.y + r.height / 2) - p.y) * engine::kRadToDeg;
}

void SteeringWheel::describe(engine::TypeBuilder<SteeringWheel>& type) {
  type.field("rim", &SteeringWheel::rim)
      .field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .check([](const SteeringWheel& wheel) {
        return wheel.maxAngle > 0.0f ? std::string{}
                                     : "maxAngle must be above 0, is " + engine::toText(wheel.maxAngle);
      })
      .operation("OnPointerDown", &SteeringWheel::OnPointerDown)
      .operation("OnPointerUp", &SteeringWheel::OnPointerUp);
}
