// One fixed step: objects to Bullet, the simulation, Bullet back to objects, then contacts.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld_local.h"

namespace platform {
namespace {

int depthOf(const engine::Transform& t) {
  int depth = 0;
  for (const engine::Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Unscripted pairs stay silent: scenery never meets scenery, and a collision needs one body that
// the simulation moves.
bool reported(const Entry& a, const Entry& b, bool trigger) {
  if (trigger) return a.mode != BodyMode::Static || b.mode != BodyMode::Static;
  return a.mode == BodyMode::Dynamic || b.mode == BodyMode::Dynamic;
}

}  // namespace

void BulletWorld::step(float fixedDeltaTime) {
  pullPoses();
  applyPending();
  driveVehicles(fixedDeltaTime);
  engageJoints();
  world_.stepSimulation(fixedDeltaTime, 1, fixedDeltaTime);
  holdJoints();
  liftOutOfScenery();
  pushPoses();
  writeBackVehicles();  // after the chassis has moved its object, so wheel objects land on it
  collectContacts();
  contacts_.dispatch();
}

// Scenery and kinematic bodies follow their objects.
void BulletWorld::pullPoses() {
  for (auto& e : entries_) {
    if (e->mode == BodyMode::Dynamic) continue;
    const unsigned version = e->object->transform().worldVersion();
    if (e->pulled && e->pulledVersion == version) continue;
    e->pulled = true;
    e->pulledVersion = version;
    if (e->mode == BodyMode::Kinematic) {
      // Bullet reads it and works out the body's motion.
      writeBodyPose(e->motion.pose, e->object->transform(), e->offset);
      continue;
    }
    const btTransform pose = bodyPose(e->object->transform(), e->offset);
    btRigidBody& r = *e->rigid;
    if (r.getWorldTransform() == pose) continue;
    r.setWorldTransform(pose);
    r.setInterpolationWorldTransform(pose);
    world_.updateSingleAabb(&r);
  }
}

// Forces and velocity changes the game queued since the last step; they last this one step.
void BulletWorld::applyPending() {
  for (auto& e : entries_) {
    engine::RigidBody* body = e->body;
    if (!body) continue;
    if (e->mode == BodyMode::Dynamic) {
      btRigidBody& r = *e->rigid;
      r.setDamping(body->linearDamping, body->angularDamping);
      if (body->pendingForce != engine::Vec3{}) {
        r.applyCentralForce(toBt(body->pendingForce));
        r.activate();
      }
      if (body->pendingVelocityChange != engine::Vec3{}) {
        r.setLinearVelocity(r.getLinearVelocity() + toBt(body->pendingVelocityChange));
        r.activate();
      }
    }
    body->pendingForce = {};
    body->pendingVelocityChange = {};
  }
}

// A knock-out's pushes pile up on one light head, more than the solver can hold in a step: a
// dynamic body that has drifted off its joint is put back on it, parents first, and loses the
// speed that carried it away.
void BulletWorld::holdJoints() {
  constexpr float kSlack = 0.03f;  // metres a joint may give
  jointOrder_.clear();
  for (auto& j : joints_) {
    if (!j->constraint || !j->b || j->a->mode != BodyMode::Dynamic) continue;
    j->a->depth = depthOf(j->a->object->transform());  // once, not at every comparison
    jointOrder_.push_back(j.get());
  }
  std::sort(jointOrder_.begin(), jointOrder_.end(),
            [](const JointEntry* x, const JointEntry* y) { return x->a->depth < y->a->depth; });
  for (JointEntry* j : jointOrder_) {
    btRigidBody& child = *j->a->rigid;
    const btRigidBody& parent = *j->b->rigid;
    const btVector3 onChild = child.getWorldTransform() * j->frameA.getOrigin();
    const btVector3 onParent = parent.getWorldTransform() * j->frameB.getOrigin();
    const btVector3 gap = onChild - onParent;
    const btScalar length = gap.length();
    if (length <= kSlack) continue;
    const btVector3 away = gap / length;
    btTransform pose = child.getWorldTransform();
    pose.setOrigin(pose.getOrigin() - away * (length - kSlack));
    child.setWorldTransform(pose);
    child.setInterpolationWorldTransform(pose);
    const btVector3 relative = child.getLinearVelocity() -
                               parent.getVelocityInLocalPoint(onParent - parent.getCenterOfMassPosition());
    const btScalar leaving = relative.dot(away);
    if (leaving > 0.0f) child.setLinearVelocity(child.getLinearVelocity() - away * leaving);
  }
}

// A limb flung at the floor sinks into it further than the solver pushes it out in a step, and a
// knock-out's pushes keep it there: a loose linked body found deeper in scenery than contacts give
// is lifted out along the contact's normal and loses its speed into it. Depths are read at the
// bodies' poses after the step; the manifolds themselves are left as Bullet keeps them.
void BulletWorld::liftOutOfScenery() {
  constexpr btScalar kGive = 0.004f;  // metres of overlap the contacts keep anyway
  const int manifolds = dispatcher_.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& m = *dispatcher_.getManifoldByIndexInternal(i);
    const auto& a = *static_cast<const Entry*>(m.getBody0()->getUserPointer());
    const auto& b = *static_cast<const Entry*>(m.getBody1()->getUserPointer());
    const auto sinks = [](const Entry& body, const Entry& floor) {
      return body.links > 0 && body.mode == BodyMode::Dynamic && floor.mode == BodyMode::Static &&
             !floor.trigger;
    };
    const bool firstSinks = sinks(a, b);
    if (!firstSinks && !sinks(b, a)) continue;
    const btTransform& poseA = m.getBody0()->getWorldTransform();
    const btTransform& poseB = m.getBody1()->getWorldTransform();
    btScalar deepest = -kGive;
    btVector3 normalOnB(0.0f, 0.0f, 0.0f);
    for (int p = 0; p < m.getNumContacts(); ++p) {
      const btManifoldPoint& point = m.getContactPoint(p);
      const btScalar depth =
          (poseA * point.m_localPointA - poseB * point.m_localPointB).dot(point.m_normalWorldOnB);
      if (depth >= deepest) continue;
      deepest = depth;
      normalOnB = point.m_normalWorldOnB;
    }
    if (deepest >= -kGive) continue;
    btRigidBody& body = *(firstSinks ? a : b).rigid;
    const btVector3 out = firstSinks ? normalOnB : -normalOnB;  // the normal points from B to A
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(pose.getOrigin() + out * (-deepest - kGive));
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    const btScalar into = body.getLinearVelocity().dot(out);
    if (into < 0.0f) body.setLinearVelocity(body.getLinearVelocity() - out * into);
  }
}

// Dynamic bodies move their objects. Ragdoll bones are children of each other, so parents go
// first: a parent's move would otherwise carry off a child that is already placed.
void BulletWorld::pushPoses() {
  dynamicOrder_.clear();
  for (auto& e : entries_) {
    if (!e->body) continue;
    e->body->cachedVelocity = toEngine(e->rigid->getLinearVelocity());
    if (e->mode != BodyMode::Dynamic) continue;
    e->depth = depthOf(e->object->transform());
    dynamicOrder_.push_back(e.get());
  }
  std::sort(dynamicOrder_.begin(), dynamicOrder_.end(),
            [](const Entry* a, const Entry* b) { return a->depth < b->depth; });
  for (Entry* e : dynamicOrder_) {
    const btTransform& pose = e->rigid->getWorldTransform();
    const engine::Quat rotation = toEngine(pose.getRotation());
    engine::Transform& t = e->object->transform();
    t.setRotation(rotation);
    t.setPosition(toEngine(pose.getOrigin()) - rotation * e->offset);
  }
}

// Only gathers: handlers run afterwards, once Bullet's arrays are no longer being walked.
void BulletWorld::collectContacts() {
  contacts_.beginStep();
  const int manifolds = dispatcher_.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const auto* a = static_cast<const Entry*>(m->getBody0()->getUserPointer());
    const auto* b = static_cast<const Entry*>(m->getBody1()->getUserPointer());
    if (a->object == b->object) continue;
    const bool trigger = a->trigger || b->trigger;
    if (reported(*a, *b, trigger)) contacts_.touch(*a->object, *b->object, trigger);
  }
  contacts_.endStep();
}

}  // namespace platform
