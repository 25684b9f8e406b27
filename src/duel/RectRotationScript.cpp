/*
 * Each physics step multiplies a turn onto the right of the transform cached by start(), so it
 * acts in the widget's own frame.
 */
#include "duel/RectRotationScript.h"

void RectRotationScript::start() { newRect = &transform(); }

void RectRotationScript::fixedUpdate() {
  if (!newRect) return;
  newRect->setLocalRotation(newRect->localRotation() *
                            engine::Quat::axisAngle(engine::Vec3::forward(), rotationSpeed));
}

void RectRotationScript::describe(engine::TypeBuilder<RectRotationScript>& type) {
  type.field("rotationSpeed", &RectRotationScript::rotationSpeed);
}
