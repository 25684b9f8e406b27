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
