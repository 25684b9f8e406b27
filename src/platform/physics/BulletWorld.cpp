#include "platform/physics/BulletWorld.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Vehicle.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/BulletWorld_local.h"

namespace platform {
namespace {

struct Filter {
  int group;
  int mask;
};

// Who meets whom. Only a pair with a dynamic body or a trigger in it can report or do anything:
// kinematic bodies (animated bones) skip scenery and each other, which spares the narrow phase
// the overlapping bones of every standing character; they still meet triggers, so an animated
// hand can enter one. Scenery never meets scenery.
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kTrigger = btBroadphaseProxy::SensorTrigger;
constexpr Filter kFilters[] = {
    // Indexed by BodyMode.
    {kStatic, kDynamic | kTrigger},
    {kKinematic, kDynamic | kTrigger},
    {kDynamic, kStatic | kKinematic | kDynamic | kTrigger},
};
constexpr Filter kTriggerFilter{kTrigger, kKinematic | kDynamic};

constexpr float kGravity = -9.81f;

template <class T>
bool contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::unique_ptr<engine::PhysicsWorld> makeBulletWorld() { return std::make_unique<BulletWorld>(); }

BulletWorld::BulletWorld() { world_.setGravity(btVector3(0.0f, kGravity, 0.0f)); }

BulletWorld::~BulletWorld() {
  // Constraints and wheels before the bodies they hold; components still holding handles are told
  // they left.
  for (auto& v : vehicles_) {
    disconnectVehicle(*v);
    v->vehicle->backendHandle = nullptr;
  }
  for (auto& j : joints_) {
    disconnect(*j);
    j->joint->backendHandle = nullptr;
  }
  for (auto& e : entries_) world_.removeRigidBody(e->rigid.get());
  for (engine::RigidBody* b : bodies_) b->backendHandle = nullptr;
  for (engine::Collider* c : colliders_) c->backendHandle = nullptr;
}

void BulletWorld::addBody(engine::RigidBody& body) {
  if (contains(bodies_, &body)) return;
  bodies_.push_back(&body);
  rebuild(body.gameObject());
}

void BulletWorld::removeBody(engine::RigidBody& body) {
  std::erase(bodies_, &body);
  body.backendHandle = nullptr;
  rebuild(body.gameObject());
}

void BulletWorld::addCollider(engine::Collider& collider) {
  if (contains(colliders_, &collider)) return;
  colliders_.push_back(&collider);
  rebuild(collider.gameObject());
}

void BulletWorld::removeCollider(engine::Collider& collider) {
  std::erase(colliders_, &collider);
  collider.backendHandle = nullptr;
  rebuild(collider.gameObject());
}

void BulletWorld::bodyChanged(engine::RigidBody& body) {
  Entry* e = bodyEntryFor(&body);
  if (!e) return;
  btRigidBody& r = *e->rigid;
  world_.settleSpin(r);
  const btVector3 linear = r.getLinearVelocity();
  const btVector3 angular = r.getAngularVelocity();
  // Bullet keeps a body's gravity and collision filter from when it was added, so a switch means
  // leaving the world and joining again. Constraints stay where they are.
  world_.removeRigidBody(&r);
  e->mode = body.isKinematic() ? BodyMode::Kinematic : BodyMode::Dynamic;
  const btTransform pose = bodyPose(e->object->transform(), e->offset);
  e->motion.pose = pose;
  e->pulled = false;
  r.setWorldTransform(pose);
  r.setInterpolationWorldTransform(pose);
  applyMode(*e);
  // A ragdoll carries on with the motion its animation gave it.
  const bool dynamic = e->mode == BodyMode::Dynamic;
  r.setLinearVelocity(dynamic ? linear : btVector3(0.0f, 0.0f, 0.0f));
  r.setAngularVelocity(dynamic ? angular : btVector3(0.0f, 0.0f, 0.0f));
  body.cachedVelocity = toEngine(r.getLinearVelocity());
  connectVehicles();
}

void BulletWorld::forget(engine::Component& component) {
  const engine::GameObject* object = nullptr;
  for (auto& e : entries_) {
    if (static_cast<engine::Component*>(e->body) == &component ||
        static_cast<engine::Component*>(e->collider) == &component) {
      object = e->object;
    }
  }
  std::erase_if(bodies_,
                [&](engine::RigidBody* b) { return static_cast<engine::Component*>(b) == &component; });
  std::erase_if(colliders_,
                [&](engine::Collider* c) { return static_cast<engine::Component*>(c) == &component; });
  std::erase_if(joints_, [&](const std::unique_ptr<JointEntry>& j) {
    if (static_cast<engine::Component*>(j->joint) != &component) return false;
    disconnect(*j);
    return true;
  });
  std::erase_if(vehicles_, [&](const std::unique_ptr<VehicleEntry>& v) {
    if (static_cast<engine::Component*>(v->vehicle) != &component) return false;
    disconnectVehicle(*v);
    return true;
  });
  // The rest of the object is going too, so nothing is rebuilt and no one is told.
  if (object) {
    removeEntriesOf(object);
    contacts_.forgetObject(object);
  }
}

void BulletWorld::rebuild(engine::GameObject& object) {
  btVector3 linear(0.0f, 0.0f, 0.0f);
  btVector3 angular(0.0f, 0.0f, 0.0f);
  for (auto& e : entries_) {
    if (e->object == &object && e->mode == BodyMode::Dynamic) {
      linear = e->rigid->getLinearVelocity();
      angular = e->rigid->getAngularVelocity();
    }
  }
  removeEntriesOf(&object);

  engine::Collider* bodyShape = nullptr;
  if (engine::RigidBody* body = bodyOn(object)) {
    bodyShape = firstCollider(object);
    addEntry(object, body, bodyShape);
    if (entries_.back()->mode == BodyMode::Dynamic) {
      entries_.back()->rigid->setLinearVelocity(linear);
      entries_.back()->rigid->setAngularVelocity(angular);
    }
  }
  for (const auto& c : object.components()) {
    auto* collider = dynamic_cast<engine::Collider*>(c.get());
    if (collider && collider != bodyShape && contains(colliders_, collider))
      addEntry(object, nullptr, collider);
  }
  connectPendingJoints();
  connectVehicles();
  if (!hasEntries(object)) contacts_.objectLeft(object);
}

void BulletWorld::addEntry(engine::GameObject& object, engine::RigidBody* body, engine::Collider* collider) {
  auto e = std::make_unique<Entry>();
  const engine::Vec3 scale = object.transform().lossyScale();
  e->object = &object;
  e->body = body;
  e->collider = collider;
  e->shape = makeShape(collider, scale);
  e->offset = collider ? engine::scale(collider->center, scale) : engine::Vec3{};
  e->trigger = collider && collider->isTrigger;
  e->mode = !body ? BodyMode::Static : body->isKinematic() ? BodyMode::Kinematic : BodyMode::Dynamic;
  e->motion.pose = bodyPose(object.transform(), e->offset);
  e->rigid = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0.0f, &e->motion, e->shape.get()));
  e->rigid->setUserPointer(e.get());
  if (body) body->backendHandle = e.get();
  if (collider) collider->backendHandle = e.get();
  applyMode(*e);
  entries_.push_back(std::move(e));
}

// Mass, flags and activation for the entry's mode, then into the world.
void BulletWorld::applyMode(Entry& e) {
  btRigidBody& r = *e.rigid;
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  if (e.mode == BodyMode::Dynamic) {
    e.shape->calculateLocalInertia(e.body->mass(), inertia);
    r.setMassProps(e.body->mass(), inertia);
  } else {
    // A kinematic body with mass would be pushed around by the solver.
    r.setMassProps(0.0f, inertia);
  }
  int flags = r.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (e.mode == BodyMode::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.setCollisionFlags(flags);
  r.updateInertiaTensor();
  if (e.body) r.setDamping(e.body->linearDamping, e.body->angularDamping);

  const Filter filter = e.trigger ? kTriggerFilter : kFilters[static_cast<int>(e.mode)];
  world_.addRigidBody(&r, filter.group, filter.mask);
  if (e.mode == BodyMode::Kinematic) {
    // Else it falls asleep and stops following its object.
    r.forceActivationState(DISABLE_DEACTIVATION);
  } else if (e.mode == BodyMode::Dynamic) {
    r.forceActivationState(ACTIVE_TAG);
    r.activate(true);
  }
}

void BulletWorld::removeEntriesOf(const engine::GameObject* object) {
  auto owned = [object](const Entry* e) { return e && e->object == object; };
  for (auto& j : joints_) {
    if (owned(j->a) || owned(j->b)) disconnect(*j);
  }
  for (auto& v : vehicles_) {
    if (owned(v->chassis)) disconnectVehicle(*v);
  }
  std::erase_if(entries_, [&](const std::unique_ptr<Entry>& e) {
    if (!owned(e.get())) return false;
    world_.removeRigidBody(e->rigid.get());
    return true;
  });
}

bool BulletWorld::hasEntries(const engine::GameObject& object) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e->object == &object; });
}

engine::Collider* BulletWorld::firstCollider(const engine::GameObject& object) const {
  for (const auto& c : object.components()) {
    auto* collider = dynamic_cast<engine::Collider*>(c.get());
    if (collider && contains(colliders_, collider)) return collider;
  }
  return nullptr;
}

engine::RigidBody* BulletWorld::bodyOn(const engine::GameObject& object) const {
  for (engine::RigidBody* b : bodies_) {
    if (&b->gameObject() == &object) return b;
  }
  return nullptr;
}

}  // namespace platform
