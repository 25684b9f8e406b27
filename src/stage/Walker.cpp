/*
 * Moves the walker over the ground one frame at a time: the joystick's push becomes a world
 * direction through the camera's axes, then the body moves, is put outside the obstacle, turns and
 * swings its legs. The obstacle is tested after the move, so an overlap is undone in the same
 * update. stridePhase_ carries the leg swing from frame to frame and grows with the length of the
 * step.
 */
#include "stage/Walker.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "stage/VirtualJoystick.h"

namespace {

constexpr float kDeadZone = 0.08f;
constexpr float kStrideDegrees = 32.0f;
constexpr float kSwingRadiansPerMetre = 4.0f;  // about one stride a metre and a half

engine::Vec3 flat(engine::Vec3 v) { return engine::normalized(engine::Vec3{v.x, 0.0f, v.z}); }

}  // namespace

void Walker::update() {
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 push = joystick->direction();
  const float pace = engine::length(push);
  // A push this small counts as standing, which also keeps a near-zero vector out of the direction
  // below. When no time passes the legs hang straight as well.
  if (pace < kDeadZone || dt <= 0.0f) {
    swingLegs(0.0f);
    return;
  }
  const engine::Quat look = view->rotation();
  // A camera that looks down has a forward with a downward part; flat drops it and restores the
  // length to 1, so the tilt neither sinks nor slows the walker.
  const engine::Vec3 ahead = flat(look * engine::Vec3::forward());
  const engine::Vec3 side = flat(look * engine::Vec3::right());
  const engine::Vec3 way = engine::normalized(side * push.x + ahead * push.y);

  engine::Transform& body = transform();
  body.setPosition(body.position() + way * (speed * pace * dt));
  keepOutOfObstacle();
  // The share of the remaining turn made in this frame, the same at any frame rate: at turnRate
  // 10, one frame of 0.1 s covers about 0.63 of it, as do two of 0.05 s.
  const float blend = 1.0f - std::exp(-turnRate * dt);
  body.setRotation(engine::slerp(body.rotation(), engine::lookRotation(way), blend));

  stridePhase_ += speed * pace * dt * kSwingRadiansPerMetre;
  swingLegs(pace);
}

// Out along the shallower side of the box, as a person steps round a car instead of through it.
void Walker::keepOutOfObstacle() {
  if (!obstacle) return;
  const engine::Quat turn = obstacle->rotation();
  engine::Vec3 local = turn.inverse() * (transform().position() - obstacle->position());
  // Depth inside the box along each axis; 0 or less on either means outside. With half extents 1
  // and 2 and local x 0.8, z 0.5, the depths are 0.2 and 1.5, so x is moved out to 1.
  const float inX = obstacleHalfExtents.x - std::fabs(local.x);
  const float inZ = obstacleHalfExtents.z - std::fabs(local.z);
  if (inX <= 0.0f || inZ <= 0.0f) return;
  if (inX < inZ) {
    local.x = std::copysign(obstacleHalfExtents.x, local.x);
  } else {
    local.z = std::copysign(obstacleHalfExtents.z, local.z);
  }
  const engine::Vec3 out = obstacle->position() + turn * local;
  // The box is tested in x and z only, so the walker keeps its own height.
  transform().setPosition({out.x, transform().position().y, out.z});
}

void Walker::swingLegs(float pace) {
  // Starts the next walk from legs together.
  if (pace == 0.0f) stridePhase_ = 0.0f;
  const float swing = std::sin(stridePhase_) * kStrideDegrees * pace;
  if (leftLeg) leftLeg->setLocalEulerAngles({swing, 0.0f, 0.0f});
  if (rightLeg) rightLeg->setLocalEulerAngles({-swing, 0.0f, 0.0f});
}

void Walker::describe(engine::TypeBuilder<Walker>& type) {
  type.field("joystick", &Walker::joystick)
      .field("view", &Walker::view)
      .field("leftLeg", &Walker::leftLeg)
      .optional()  // a walker may be a figure without legs of its own
      .field("rightLeg", &Walker::rightLeg)
      .optional()
      .field("obstacle", &Walker::obstacle)
      .optional()  // open ground
      .field("obstacleHalfExtents", &Walker::obstacleHalfExtents)
      .field("speed", &Walker::speed)
      .field("turnRate", &Walker::turnRate);
}
