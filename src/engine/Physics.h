#pragma once
// Rigid bodies, colliders and joints of the engine. The simulation itself is a PhysicsWorld
// backend (Bullet); these components hold what the scene sets and what the game calls.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class RigidBody;

enum class ColliderShape { Box, Sphere, Capsule };

// A shape on an object. Without a RigidBody on the same object it is static scenery that still
// follows its transform. With one, the object's first collider is the body's shape. Sizes are
// scaled by the transform's lossyScale when the collider joins the world.
// A trigger reports enter, stay and exit instead of colliding.
class Collider final : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Collider)
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec3 center;                         // offset in the object's local space
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                 // sphere, capsule
  float height = 2.0f;                 // capsule, end to end, along local y
  bool isTrigger = false;

  ~Collider() override;
  void onEnable() override;
  void onDisable() override;
  void* backendHandle = nullptr;  // set while the world holds this collider
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class RigidBody final : public Behaviour {
  SLAPDUEL_BEHAVIOUR(RigidBody)
 public:
  ~RigidBody() override;

  bool isKinematic() const { return kinematic_; }
  // Kinematic bodies follow their transform (the animation); others fall and collide.
  void setKinematic(bool kinematic);
  float mass() const { return mass_; }
  void setMass(float mass);  // kept above a small positive minimum
  float linearDamping = 0.05f;
  float angularDamping = 0.85f;

  // Forces last one physics step, applied at the centre of mass in world axes.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);

  void onEnable() override;
  void onDisable() override;

  // Backend side: the world's own handle and what it has to apply.
  void* backendHandle = nullptr;
  Vec3 pendingForce;  // accumulated until the next step
  Vec3 pendingVelocityChange;
  Vec3 cachedVelocity;  // written back by the world after each step

 private:
  bool kinematic_ = false;
  float mass_ = 1.0f;
};

enum class JointKind { Hinge, ConeTwist };

// Links this object's body to another, at this object's origin (a ragdoll's knee, elbow, hip).
// Without a connected body it pins this one to the world. Linked bodies do not collide, sweep
// their fast moves, and never drift more than a few centimetres off their joints.
class Joint final : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Joint)
 public:
  JointKind kind = JointKind::ConeTwist;
  RigidBody* connectedBody = nullptr;
  Vec3 axis = Vec3::right();  // hinge axis, or the twist axis of a cone, in local space
  // Degrees. A hinge turns from low to high. A cone swings up to the larger of |low| and |high|
  // and twists half the range either way.
  float lowLimit = -45.0f;
  float highLimit = 45.0f;

  ~Joint() override;
  void onEnable() override;
  void onDisable() override;
  void* backendHandle = nullptr;
};

}  // namespace engine
