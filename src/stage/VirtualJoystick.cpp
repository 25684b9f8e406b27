/*
 * Works out one push a frame, from the pointer during a drag and from the arrow keys otherwise,
 * and places the knob by it. The pointer handlers only switch dragging_; update does the rest, and
 * Walker reads the result through direction().
 */
#include "stage/VirtualJoystick.h"

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "stage/DrivingInput.h"

void VirtualJoystick::OnPointerDown() { dragging_ = true; }

void VirtualJoystick::OnPointerUp() { dragging_ = false; }

void VirtualJoystick::update() {
  const engine::Input::PointerState pointer = engine::Input::pointer();
  if (dragging_ && !pointer.held) dragging_ = false;  // the release landed somewhere else
  if (dragging_) {
    const engine::Rect r = ring->screenRect();
    // Screen y grows downwards; the stick's grows upwards.
    const engine::Vec3 push{(pointer.x - (r.x + r.width / 2)) / reach,
                            ((r.y + r.height / 2) - pointer.y) / reach, 0.0f};
    // With reach 110, a pointer 55 to the right gives a push of 0.5, and one 220 to the right
    // gives 2, which is cut to 1.
    direction_ = clampedToUnit(push);
  } else {
    direction_ = clampedToUnit(arrowKeys());
  }
  knob->transform().setLocalPosition(direction_ * reach);
}

void VirtualJoystick::describe(engine::TypeBuilder<VirtualJoystick>& type) {
  type.field("ring", &VirtualJoystick::ring)
      .field("knob", &VirtualJoystick::knob)
      .field("reach", &VirtualJoystick::reach)
      .check([](const VirtualJoystick& stick) {
        // update divides by reach, so 0 must not get through.
        return stick.reach > 0.0f ? std::string{}
                                  : "reach must be above 0, is " + engine::toText(stick.reach);
      })
      .operation("OnPointerDown", &VirtualJoystick::OnPointerDown)
      .operation("OnPointerUp", &VirtualJoystick::OnPointerUp);
}
