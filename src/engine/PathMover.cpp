#include "engine/PathMover.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void PathMover::pause(float seconds) {
  paused_ = true;
  resumeIn_ = seconds > 0.0f ? seconds : 0.0f;
}

void PathMover::resume() {
  paused_ = false;
  resumeIn_ = 0.0f;
}

void PathMover::start() {
  if (points.empty()) return;
  gameObject().transform().setPosition(points.front());
  next_ = points.size() > 1 ? 1 : 0;
  if (points.size() > 1) faceAlong(points[1] - points[0]);
}

void PathMover::update() {
  if (paused_) {
    if (resumeIn_ <= 0.0f) return;
    resumeIn_ -= Time::deltaTime();
    if (resumeIn_ > 0.0f) return;
    resume();
  }
  if (points.size() < 2) return;
  advance(speed * Time::deltaTime());
}

// A step may pass several corners; what is left after each corner goes on along the next leg.
void PathMover::advance(float distance) {
  Transform& t = gameObject().transform();
  Vec3 at = t.position();
  for (std::size_t legs = 0; distance > 0.0f && legs <= points.size(); ++legs) {
    const Vec3 toNext = points[next_] - at;
    const float left = length(toNext);
    if (left > distance) {
      at = at + toNext * (distance / left);
      faceAlong(toNext);
      break;
    }
    at = points[next_];
    distance -= left;
    next_ = (next_ + 1) % points.size();
    faceAlong(points[next_] - at);
  }
  t.setPosition(at);
}

// Upright: only the heading turns, so a path over hills does not tip the car.
void PathMover::faceAlong(Vec3 direction) {
  if (direction.x == 0.0f && direction.z == 0.0f) return;
  const float yaw = std::atan2(direction.x, direction.z) * kRadToDeg;
  gameObject().transform().setRotation(Quat::axisAngle(Vec3::up(), yaw));
}

}  // namespace engine
