#pragma once
// Bullet's discrete world without two passes whose results this backend never reads. Each step
// still computes, to the bit, what the plain world computes. Internal to the physics backend.

#include <btBulletDynamicsCommon.h>

namespace platform {

class LeanDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // The interpolated poses go only to the bodies' motion states, and the backend reads a moving
  // body's pose from the body itself (a kinematic body's state is written before each step).
  void synchronizeMotionStates() override {}

  // Bullet predicts every moving body's next pose to look for a fast one; only a body with a
  // continuous-collision threshold can be one, and the backend gives none a threshold.
  void createPredictiveContacts(btScalar timeStep) override;
};

}  // namespace platform
