/*
 * Places the camera behind and above its target and turns it to look at a point above the target's
 * feet. start() jumps to the place at once, while lateUpdate() closes part of the gap each frame.
 */
#include "stage/FollowCamera.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

// The heading of a target on the ground, whatever it leans or pitches.
engine::Vec3 heading(const engine::Transform& t) {
  const engine::Vec3 f = t.rotation() * engine::Vec3::forward();
  const engine::Vec3 level = engine::normalized(engine::Vec3{f.x, 0.0f, f.z});
  // A target facing straight up or down has no level direction, so world forward stands in.
  return engine::length(level) > 0.0f ? level : engine::Vec3::forward();
}

}  // namespace

void FollowCamera::start() {
  bearing_ = heading(*target);
  transform().setPosition(wantedPosition());
  lookAtTarget();
}

void FollowCamera::lateUpdate() {
  const float dt = engine::Time::deltaTime();
  if (dt <= 0.0f) return;
  // Exponential easing keeps the speed independent of frame rate: at stiffness 5 a 0.02 s frame
  // closes about 9.5% of the gap, and two such frames equal one of 0.04 s.
  const float blend = 1.0f - std::exp(-stiffness * dt);
  transform().setPosition(engine::lerp(transform().position(), wantedPosition(), blend));
  lookAtTarget();
}

void FollowCamera::follow(engine::Transform& next, float newDistance, float newHeight, bool turnWith) {
  target = &next;
  distance = newDistance;
  height = newHeight;
  turnWithTarget = turnWith;
  // Taken from the camera, not from the new target, so the view keeps its direction at the
  // handover.
  bearing_ = heading(transform());
}

engine::Vec3 FollowCamera::wantedPosition() const {
  const engine::Vec3 bearing = turnWithTarget ? heading(*target) : bearing_;
  // With bearing (0, 0, 1), distance 5 and height 2.4, a target at the origin puts the camera at
  // (0, 2.4, -5).
  return target->position() - bearing * distance + engine::Vec3::up() * height;
}

void FollowCamera::lookAtTarget() {
  const engine::Vec3 focus = target->position() + engine::Vec3::up() * lookHeight;
  transform().setRotation(engine::lookRotation(focus - transform().position()));
}

void FollowCamera::describe(engine::TypeBuilder<FollowCamera>& type) {
  type.field("target", &FollowCamera::target)
      .field("distance", &FollowCamera::distance)
      .field("height", &FollowCamera::height)
      .field("lookHeight", &FollowCamera::lookHeight)
      .field("stiffness", &FollowCamera::stiffness)
      .field("turnWithTarget", &FollowCamera::turnWithTarget);
}
