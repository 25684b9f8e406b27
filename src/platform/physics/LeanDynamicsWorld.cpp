#include "platform/physics/LeanDynamicsWorld.h"

#include <algorithm>

namespace platform {

// Bullet sweeps only an awake dynamic body with a threshold; kinematic bones keep theirs from
// their ragdoll, which matters only once they fall.
void LeanDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    const btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isActive() && !body.isStaticOrKinematicObject() &&
        body.getCcdSquareMotionThreshold() != btScalar(0)) {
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

bool LeanDynamicsWorld::holdsDynamicBody() const {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) return true;
  }
  return false;
}

// As btRigidBody::saveKinematicState does it, for the same bodies, less the spin.
void LeanDynamicsWorld::saveKinematicState(btScalar timeStep) {
  unsettled_.clear();
  if (holdsDynamicBody()) {
    btDiscreteDynamicsWorld::saveKinematicState(timeStep);
    return;
  }
  if (timeStep == btScalar(0)) return;
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
    if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    const btTransform from = body->getInterpolationWorldTransform();
    btTransform to = body->getWorldTransform();
    if (body->getMotionState()) body->getMotionState()->getWorldTransform(to);
    body->setWorldTransform(to);
    const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / timeStep;
    body->setLinearVelocity(velocity);
    body->setInterpolationLinearVelocity(velocity);
    body->setInterpolationWorldTransform(to);
    unsettled_.push_back({body, from, timeStep});
  }
}

void LeanDynamicsWorld::settleSpin(btRigidBody& body) {
  const auto spin = std::find_if(unsettled_.begin(), unsettled_.end(),
                                 [&](const UnsettledSpin& s) { return s.body == &body; });
  if (spin == unsettled_.end()) return;
  btVector3 linear, angular;
  btTransformUtil::calculateVelocity(spin->from, body.getWorldTransform(), spin->timeStep, linear, angular);
  body.setAngularVelocity(angular);
  body.setInterpolationAngularVelocity(angular);
  unsettled_.erase(spin);
}

void LeanDynamicsWorld::removeRigidBody(btRigidBody* body) {
  std::erase_if(unsettled_, [&](const UnsettledSpin& s) { return s.body == body; });
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

}  // namespace platform
