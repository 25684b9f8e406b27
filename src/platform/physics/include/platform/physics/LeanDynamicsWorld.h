#pragma once
// Bullet's discrete world without the work whose results this backend never reads. Whatever is
// read comes out as the plain world works it out, to the bit. Internal to the physics backend.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace platform {

class LeanDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // The interpolated poses go only to the bodies' motion states, and the backend reads a moving
  // body's pose from the body itself (a kinematic body's state is written before each step).
  void synchronizeMotionStates() override {}

  // Bullet predicts every moving body's next pose to look for a fast one, which only a body with
  // a continuous-collision threshold can be: the linked ones (ragdoll bones). Without such a
  // body the pass is left out.
  void createPredictiveContacts(btScalar timeStep) override;

  // A kinematic body's spin is worked out from its last two poses for the solver, which uses it
  // only against a dynamic body. Without one in the world it waits until someone asks
  // (settleSpin), or is dropped when the next step works it out afresh.
  void saveKinematicState(btScalar timeStep) override;
  void settleSpin(btRigidBody& body);
  void removeRigidBody(btRigidBody* body) override;

 private:
  struct UnsettledSpin {
    btRigidBody* body;
    btTransform from;  // the pose before the step; the body holds the one after it
    btScalar timeStep;
  };

  bool holdsDynamicBody() const;

  std::vector<UnsettledSpin> unsettled_;
};

}  // namespace platform
