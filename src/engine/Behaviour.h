#pragma once
// A component with a life cycle. The engine calls the steps below; the order in which it calls
// them within a frame is written down once, in Engine::step.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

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
  Behaviour* asBehaviour() final { return this; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }  // its start step has run

  // Runs the sequence now until its first wait; it belongs to this behaviour from then on.
  void startSequence(Sequence sequence);
  // Also stops those due later in the resume pass under way; one that is running right now
  // (the caller's own) goes on to its next wait and ends there.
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

  // The steps a scene walks with one list each: a behaviour is only in the lists of the steps its
  // class overrides, so the many that take none cost nothing per frame.
  enum WalkedStep : unsigned { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kWalkedStepCount };
  using StepSet = std::uint8_t;

  // Which walked steps a class overrides, from the types of its members (SLAPDUEL_BEHAVIOUR asks,
  // inside the class, so overrides of any access count).
  template <class FixedUpdate, class Update, class Animate, class LateUpdate>
  static constexpr StepSet overriddenSteps() {
    return static_cast<StepSet>((overrides<FixedUpdate, void (Behaviour::*)()>() << kFixedUpdate) |
                                (overrides<Update, void (Behaviour::*)()>() << kUpdate) |
                                (overrides<Animate, void (Behaviour::*)(float)>() << kAnimate) |
                                (overrides<LateUpdate, void (Behaviour::*)()>() << kLateUpdate));
  }

  // Whether a class overrides any contact or trigger handler: contacts are delivered only to
  // objects that have such a behaviour, since the rest would call empty handlers.
  template <class... Handlers>
  static constexpr bool overridesAnyHandler() {
    return (overrides<Handlers, void (Behaviour::*)(const Collision&)>() | ...) != 0u;
  }

 private:
  // `&T::update` names Behaviour::update exactly when neither T nor a class between T and
  // Behaviour overrides it.
  template <class Member, class Base>
  static constexpr unsigned overrides() {
    return std::is_same_v<Member, Base> ? 0u : 1u;
  }

  bool takesStep(WalkedStep step) const { return (steps_ >> step) & 1u; }

  friend class GameObject;
  friend class Scene;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // enabled on an active object: in the scene's step lists
  StepSet steps_ = 0;  // set by GameObject::addComponent from the class that is added
};

// A behaviour class that names itself with SLAPDUEL_BEHAVIOUR; a class derived from one without
// its own would inherit its base's name and steps, so adding it does not compile.
template <class T>
concept NamedBehaviour = std::is_base_of_v<Behaviour, T> && requires {
  typename T::SlapduelNamed;
  { T::slapduelSteps() } -> std::same_as<Behaviour::StepSet>;
  { T::slapduelHearsContacts() } -> std::same_as<bool>;
} && std::is_same_v<typename T::SlapduelNamed, T>;

}  // namespace engine

// Names a behaviour class for reflection (the class name is the name scripts and bindings use)
// and tells the scene which frame steps the class overrides. Every behaviour class needs it.
#define SLAPDUEL_BEHAVIOUR(ClassName)                                                                        \
 public:                                                                                                     \
  using SlapduelNamed = ClassName;                                                                           \
  static constexpr std::string_view kTypeName = #ClassName;                                                  \
  std::string_view typeName() const override { return kTypeName; }                                           \
  static constexpr ::engine::Behaviour::StepSet slapduelSteps() {                                            \
    return ::engine::Behaviour::overriddenSteps<decltype(&ClassName::fixedUpdate),                           \
                                                decltype(&ClassName::update), decltype(&ClassName::animate), \
                                                decltype(&ClassName::lateUpdate)>();                         \
  }                                                                                                          \
  static constexpr bool slapduelHearsContacts() {                                                            \
    return ::engine::Behaviour::overridesAnyHandler<                                                         \
        decltype(&ClassName::onCollisionEnter), decltype(&ClassName::onCollisionStay),                       \
        decltype(&ClassName::onCollisionExit), decltype(&ClassName::onTriggerEnter),                         \
        decltype(&ClassName::onTriggerStay), decltype(&ClassName::onTriggerExit)>();                         \
  }                                                                                                          \
                                                                                                             \
 private:
