// Contacts are delivered only to objects that have a behaviour overriding a contact or trigger
// handler: any one of the six, its own or through a base, must count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace {

using engine::Behaviour;
using engine::Collision;

#define ONE_HANDLER(Name, handler)             \
  class Name : public Behaviour {              \
    SLAPDUEL_BEHAVIOUR(Name)                   \
   public:                                     \
    void handler(const Collision&) override {} \
  }

ONE_HANDLER(OnlyCollisionEnter, onCollisionEnter);
ONE_HANDLER(OnlyCollisionStay, onCollisionStay);
ONE_HANDLER(OnlyCollisionExit, onCollisionExit);
ONE_HANDLER(OnlyTriggerEnter, onTriggerEnter);
ONE_HANDLER(OnlyTriggerStay, onTriggerStay);
ONE_HANDLER(OnlyTriggerExit, onTriggerExit);

#undef ONE_HANDLER

class TriggerExitByInheritance : public OnlyTriggerExit {
  SLAPDUEL_BEHAVIOUR(TriggerExitByInheritance)
};

class Deaf : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Deaf)
 public:
  void update() override {}
};

struct Case {
  std::string name;
  std::function<void(engine::GameObject&)> add;
  bool hears;
};

TEST(ContactListeners, AnObjectHearsContactsOnceOneOfItsBehavioursHandlesThem) {
  const Case cases[] = {
      {"collision enter", [](engine::GameObject& o) { o.addComponent<OnlyCollisionEnter>(); }, true},
      {"collision stay", [](engine::GameObject& o) { o.addComponent<OnlyCollisionStay>(); }, true},
      {"collision exit", [](engine::GameObject& o) { o.addComponent<OnlyCollisionExit>(); }, true},
      {"trigger enter", [](engine::GameObject& o) { o.addComponent<OnlyTriggerEnter>(); }, true},
      {"trigger stay", [](engine::GameObject& o) { o.addComponent<OnlyTriggerStay>(); }, true},
      {"trigger exit", [](engine::GameObject& o) { o.addComponent<OnlyTriggerExit>(); }, true},
      {"inherited handler", [](engine::GameObject& o) { o.addComponent<TriggerExitByInheritance>(); }, true},
      {"after a deaf one",
       [](engine::GameObject& o) {
         o.addComponent<Deaf>();
         o.addComponent<OnlyCollisionStay>();
       },
       true},
      {"no handler", [](engine::GameObject& o) { o.addComponent<Deaf>(); }, false},
  };
  engine::Scene scene("Contacts");
  for (const Case& c : cases) {
    engine::GameObject& object = scene.createObject(c.name);
    object.addComponent<engine::Collider>();
    object.addComponent<engine::RigidBody>();
    c.add(object);
    EXPECT_EQ(object.hearsContacts(), c.hears) << c.name;
  }
}

}  // namespace
