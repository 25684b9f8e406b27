#include "platform/physics/LeanDynamicsWorld.h"

namespace platform {

void LeanDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != btScalar(0)) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
  }
  // What the plain pass leaves behind when no body is fast: its old contacts gone, every hit
  // fraction whole.
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    m_nonStaticRigidBodies[i]->setHitFraction(btScalar(1));
}

}  // namespace platform
