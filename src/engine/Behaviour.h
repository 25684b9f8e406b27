#pragma once
// A component with a life cycle. The engine calls the steps below; the order in which it calls
// them within a frame is written down once, in Engine::step.

#include <string_view>

#include "engine/Component.h"

namespace engine {

class GameObject;
class Sequence;

// What a contact or trigger handler learns about the other party.
struct Collision {
  GameObject* other = nullptr;
};

class Behaviour : public Component {
 public:
  // The class name under which reflection knows this behaviour.
  virtual std::string_view typeName() const = 0;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs the sequence now until its first wait; it belongs to this behaviour from then on.
  void startSequence(Sequence sequence);
  void stopAllSequences();

  // Steps, in the order the engine calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void animate(float /*deltaTime*/) {}  // engine components: clips, animators, tweens
  virtual void onAnimatorIK(int /*layer*/) {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(const Collision&) {}
  virtual void onTriggerStay(const Collision&) {}
  virtual void onTriggerExit(const Collision&) {}

 private:
  friend class GameObject;
  friend class Scene;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // enabled on an active object: in the scene's update list
};

}  // namespace engine

// Names a behaviour class for reflection: the class name is the name scripts and bindings use.
#define SLAPDUEL_BEHAVIOUR(ClassName)                              \
 public:                                                           \
  static constexpr std::string_view kTypeName = #ClassName;        \
  std::string_view typeName() const override { return kTypeName; } \
                                                                   \
 private:
