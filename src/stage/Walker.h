#pragma once
// The player on foot: walks where the joystick points, as the camera sees it (up the screen is
// away from the camera), turns to face the way it goes and swings its legs while it moves.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {
class Transform;
}

class VirtualJoystick;

class Walker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Walker)
 public:
  VirtualJoystick* joystick = nullptr;
  engine::Transform* view = nullptr;     // the camera whose view sets what "up the screen" means
  engine::Transform* leftLeg = nullptr;  // swung about their hips while walking
  engine::Transform* rightLeg = nullptr;
  float speed = 4.5f;      // metres a second at a full push
  float turnRate = 10.0f;  // how fast the body turns to the way it goes (1/s)
  // Something the walker keeps out of (the car): a box about the obstacle's origin, in its axes,
  // with room for the walker's body already added.
  engine::Transform* obstacle = nullptr;
  engine::Vec3 obstacleHalfExtents;

  void update() override;

  static void describe(engine::TypeBuilder<Walker>& type);

 private:
  void swingLegs(float pace);
  void keepOutOfObstacle();
  float stridePhase_ = 0.0f;
};
