#pragma once
// The Bullet world behind engine::PhysicsWorld. Internal to the physics backend.
//
// Each enabled Collider or RigidBody becomes one Bullet body ("entry"): a RigidBody takes its
// object's first enabled Collider as its shape, any other Collider on the object is scenery of its
// own. Whenever the components of an object come or go, that object's entries are rebuilt.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/PhysicsWorld.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LeanDynamicsWorld.h"

namespace engine {
class GameObject;
class Vehicle;
}  // namespace engine

namespace platform {

enum class BodyMode { Static, Kinematic, Dynamic };

// Bullet's default pools hold 4096 contact manifolds and as many collision algorithms, about 4 MB
// a world, every page written when the world is made. A knock-out with both fighters down needs
// some 160; past its pool Bullet takes them from the heap, with the same results.
inline btDefaultCollisionConstructionInfo contactPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return pools;
}

// Bullet reads a kinematic body's pose from here; the world fills it from the object before each step.
class PoseState final : public btMotionState {
 public:
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& in) override { pose = in; }
};

struct Entry {
  engine::GameObject* object = nullptr;
  engine::RigidBody* body = nullptr;     // null for scenery
  engine::Collider* collider = nullptr;  // null for a body's default sphere
  engine::Vec3 offset;                   // the shape's centre in the object's space, scaled
  BodyMode mode = BodyMode::Static;
  bool trigger = false;
  int depth = 0;  // ancestors of the object, for writing poses parents first
  int links = 0;  // joints it is one end of
  // The object's world version when its pose last went to the body (a kinematic or static one);
  // while it stands, the body holds that pose.
  bool pulled = false;
  unsigned pulledVersion = 0;
  std::unique_ptr<btCollisionShape> shape;
  PoseState motion;
  std::unique_ptr<btRigidBody> rigid;
};

struct JointEntry {
  engine::Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;  // null while a linked body is not in the world
  Entry* a = nullptr;
  Entry* b = nullptr;  // null when pinned to the world
  btTransform frameA;  // the joint in a's body space, and in b's (or the world's)
  btTransform frameB;
};

// A car's wheels: a Bullet raycast vehicle on its chassis entry, while that entry is dynamic.
struct VehicleEntry {
  engine::Vehicle* vehicle = nullptr;
  Entry* chassis = nullptr;  // null while not connected
  std::unique_ptr<btVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> raycast;
  btVector3 velocityBefore{0.0f, 0.0f, 0.0f};  // the chassis, as the step began
};

class BulletWorld final : public engine::PhysicsWorld {
 public:
  BulletWorld();
  ~BulletWorld() override;

  void step(float fixedDeltaTime) override;
  void addBody(engine::RigidBody& body) override;
  void removeBody(engine::RigidBody& body) override;
  void bodyChanged(engine::RigidBody& body) override;
  void addCollider(engine::Collider& collider) override;
  void removeCollider(engine::Collider& collider) override;
  void addJoint(engine::Joint& joint) override;
  void removeJoint(engine::Joint& joint) override;
  void addVehicle(engine::Vehicle& vehicle) override;
  void removeVehicle(engine::Vehicle& vehicle) override;
  void forget(engine::Component& component) override;

 private:
  // Entries (BulletWorld.cpp).
  void rebuild(engine::GameObject& object);
  void addEntry(engine::GameObject& object, engine::RigidBody* body, engine::Collider* collider);
  void applyMode(Entry& e);
  void removeEntriesOf(const engine::GameObject* object);
  bool hasEntries(const engine::GameObject& object) const;
  engine::Collider* firstCollider(const engine::GameObject& object) const;
  engine::RigidBody* bodyOn(const engine::GameObject& object) const;

  // The step (BulletWorld_step.cpp).
  void pullPoses();
  void applyPending();
  void holdJoints();
  void liftOutOfScenery();
  void pushPoses();
  void collectContacts();

  // Joints (BulletWorld_joints.cpp).
  void connectPendingJoints();
  void connect(JointEntry& j, Entry& a, Entry* b);
  void engageJoints();
  void disconnect(JointEntry& j);
  Entry* bodyEntryFor(const engine::RigidBody* body) const;

  // Vehicles (BulletWorld_vehicles.cpp).
  void connectVehicles();
  void connectVehicle(VehicleEntry& v, Entry& chassis);
  void disconnectVehicle(VehicleEntry& v);
  void driveVehicles(float fixedDeltaTime);
  void writeBackVehicles();

  std::vector<engine::RigidBody*> bodies_;    // enabled, in the world
  std::vector<engine::Collider*> colliders_;  // enabled, in the world
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<JointEntry>> joints_;
  std::vector<std::unique_ptr<VehicleEntry>> vehicles_;
  std::vector<Entry*> dynamicOrder_;     // reused each step
  std::vector<JointEntry*> jointOrder_;  // reused each step
  ContactTracker contacts_;

  btDefaultCollisionConfiguration config_{contactPools()};
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  LeanDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  const int defaultSolverIterations_ = world_.getSolverInfo().m_numIterations;
};

}  // namespace platform
