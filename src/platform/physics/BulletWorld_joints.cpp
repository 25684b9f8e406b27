// Joints: Bullet constraints between two entries' bodies, built once both bodies are in the world.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld_local.h"

namespace platform {
namespace {

// Bullet's hinge turns about its frame's z axis, a cone twists about its frame's x axis.
btTransform jointFrame(const engine::Joint& joint, const Entry& a) {
  engine::Vec3 axis = normalized(joint.axis);
  if (axis == engine::Vec3{}) axis = engine::Vec3::right();
  const btVector3 frameAxis =
      joint.kind == engine::JointKind::Hinge ? btVector3(0.0f, 0.0f, 1.0f) : btVector3(1.0f, 0.0f, 0.0f);
  // The joint sits at the object's origin, which is the body's centre less the shape offset.
  return btTransform(shortestArcQuat(frameAxis, toBt(axis)), toBt(-a.offset));
}

std::unique_ptr<btTypedConstraint> makeHinge(const engine::Joint& joint, btRigidBody& a, btRigidBody* b,
                                             const btTransform& frameA, const btTransform& frameB) {
  auto hinge = b ? std::make_unique<btHingeConstraint>(a, *b, frameA, frameB)
                 : std::make_unique<btHingeConstraint>(a, frameA);
  hinge->setLimit(std::min(joint.lowLimit, joint.highLimit) * engine::kDegToRad,
                  std::max(joint.lowLimit, joint.highLimit) * engine::kDegToRad);
  return hinge;
}

std::unique_ptr<btTypedConstraint> makeCone(const engine::Joint& joint, btRigidBody& a, btRigidBody* b,
                                            const btTransform& frameA, const btTransform& frameB) {
  auto cone = b ? std::make_unique<btConeTwistConstraint>(a, *b, frameA, frameB)
                : std::make_unique<btConeTwistConstraint>(a, frameA);
  const float swing = std::max(std::abs(joint.lowLimit), std::abs(joint.highLimit)) * engine::kDegToRad;
  const float twist = std::abs(joint.highLimit - joint.lowLimit) * 0.5f * engine::kDegToRad;
  cone->setLimit(swing, swing, twist);
  return cone;
}

// A ragdoll stands on one light foot under seventy kilograms: the solver's usual ten passes let
// the chain sink into the floor, so a step with a loose link solves harder.
constexpr int kLinkedSolverIterations = 40;

// A limb flung that hard crosses the floor's thin slab between two steps; linked bodies are
// swept instead, with a sphere a little inside their shape.
void sweepFastMoves(btRigidBody& body) {
  btVector3 centre;
  float radius = 0.0f;
  body.getCollisionShape()->getBoundingSphere(centre, radius);
  body.setCcdMotionThreshold(radius * 0.1f);
  body.setCcdSweptSphereRadius(radius * 0.2f);
}

}  // namespace

void BulletWorld::addJoint(engine::Joint& joint) {
  const bool known = std::any_of(joints_.begin(), joints_.end(), [&](auto& j) { return j->joint == &joint; });
  if (known) return;
  auto& j = *joints_.emplace_back(std::make_unique<JointEntry>());
  j.joint = &joint;
  joint.backendHandle = &j;
  connectPendingJoints();
}

void BulletWorld::removeJoint(engine::Joint& joint) {
  std::erase_if(joints_, [&](const std::unique_ptr<JointEntry>& j) {
    if (j->joint != &joint) return false;
    disconnect(*j);
    return true;
  });
  joint.backendHandle = nullptr;
}

void BulletWorld::connectPendingJoints() {
  for (auto& j : joints_) {
    if (j->constraint) continue;
    Entry* a = bodyEntryFor(bodyOn(j->joint->gameObject()));
    const engine::RigidBody* other = j->joint->connectedBody;
    Entry* b = other ? bodyEntryFor(other) : nullptr;
    if (!a || (other && !b) || a == b) continue;
    connect(*j, *a, b);
  }
}

void BulletWorld::connect(JointEntry& j, Entry& a, Entry* b) {
  const engine::Joint& joint = *j.joint;
  const btTransform frameA = jointFrame(joint, a);
  // B's frame is the same place in the world, seen from B as the two stand now.
  const btTransform frameB =
      b ? b->rigid->getWorldTransform().inverse() * (a.rigid->getWorldTransform() * frameA) : frameA;
  auto make = joint.kind == engine::JointKind::Hinge ? makeHinge : makeCone;
  j.constraint = make(joint, *a.rigid, b ? b->rigid.get() : nullptr, frameA, frameB);
  sweepFastMoves(*a.rigid);
  if (b) sweepFastMoves(*b->rigid);
  world_.addConstraint(j.constraint.get(), true);  // linked bodies do not collide
  j.a = &a;
  j.b = b;
  ++a.links;
  if (b) ++b->links;
  j.frameA = frameA;
  j.frameB = frameB;
}

// A link between two animated bodies holds nothing: it sits out of the solve, and only a step
// with a loose link pays for the extra passes (the menus' animated figures never do).
void BulletWorld::engageJoints() {
  bool anyLoose = false;
  for (auto& j : joints_) {
    if (!j->constraint) continue;
    const bool loose = j->a->mode == BodyMode::Dynamic || (j->b && j->b->mode == BodyMode::Dynamic);
    j->constraint->setEnabled(loose);
    anyLoose = anyLoose || loose;
  }
  world_.getSolverInfo().m_numIterations = anyLoose ? kLinkedSolverIterations : defaultSolverIterations_;
}

void BulletWorld::disconnect(JointEntry& j) {
  if (j.constraint) world_.removeConstraint(j.constraint.get());
  j.constraint.reset();
  if (j.a) --j.a->links;
  if (j.b) --j.b->links;
  j.a = nullptr;
  j.b = nullptr;
}

Entry* BulletWorld::bodyEntryFor(const engine::RigidBody* body) const {
  if (!body) return nullptr;
  for (auto& e : entries_) {
    if (e->body == body) return e.get();
  }
  return nullptr;
}

}  // namespace platform
