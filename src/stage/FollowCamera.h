#pragma once
// Keeps the camera behind and above whatever the player controls, easing after it so that turns
// and bumps read as motion instead of a jolt. Behind a car it swings round with the car's heading;
// behind a walker it keeps the bearing it had when it took the walker on, so that a push on the
// stick means the same way on the screen however the walker turns. follow() hands it to another target.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Transform;
}

class FollowCamera : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(FollowCamera)
 public:
  engine::Transform* target = nullptr;
  float distance = 5.0f;        // behind the target, along its heading
  float height = 2.4f;          // above its feet
  float lookHeight = 1.0f;      // the point above its feet the camera looks at
  float stiffness = 5.0f;       // how fast the camera closes on its place (1/s)
  bool turnWithTarget = false;  // swing round behind the target's heading

  void start() override;
  void lateUpdate() override;

  // From now on follow `next` at that distance and height; the camera eases over to it.
  void follow(engine::Transform& next, float newDistance, float newHeight, bool turnWith);

  static void describe(engine::TypeBuilder<FollowCamera>& type);

 private:
  engine::Vec3 wantedPosition() const;
  void lookAtTarget();
  engine::Vec3 bearing_ = engine::Vec3::forward();  // kept while not turning with the target
};
