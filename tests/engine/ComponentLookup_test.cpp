// Finding components by type: an exact final class, a base class, or any behaviour, on an object
// and down its children. A final class is matched by its type alone, the rest by a cast; both
// must find what the cast would.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace {

class Walker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Walker)
};

class Runner : public Walker {
  SLAPDUEL_BEHAVIOUR(Runner)
};

class ComponentLookup : public ::testing::Test {
 protected:
  ComponentLookup() {
    collider = &object.addComponent<engine::Collider>();
    text = &object.addComponent<engine::Text>();
    runner = &object.addComponent<Runner>();
    body = &object.addComponent<engine::RigidBody>();
  }

  engine::Scene scene{"Lookup"};
  engine::GameObject& object = scene.createObject("Object");
  engine::Collider* collider;
  engine::Text* text;
  Runner* runner;
  engine::RigidBody* body;
};

TEST_F(ComponentLookup, FindsTheFirstOfEachKind) {
  EXPECT_EQ(object.getComponent<engine::RigidBody>(), body) << "a final class";
  EXPECT_EQ(object.getComponent<engine::Transform>(), &object.transform()) << "the transform";
  EXPECT_EQ(object.getComponent<engine::Animator>(), nullptr) << "a final class not there";
  EXPECT_EQ(object.getComponent<engine::Widget>(), text) << "a base class";
  EXPECT_EQ(object.getComponent<Walker>(), runner) << "a game class through its subclass";
  EXPECT_EQ(object.getComponent<engine::Behaviour>(), collider) << "any behaviour: the first";
  EXPECT_EQ(object.getComponent<engine::Button>(), nullptr) << "a sibling class of the one there";
}

TEST_F(ComponentLookup, ChildrenDepthFirstSkippingInactiveOnesUnlessAsked) {
  engine::GameObject& child = scene.createObject("Child", &object);
  auto& childBody = child.addComponent<engine::RigidBody>();
  engine::GameObject& hidden = scene.createObject("Hidden", &object);
  auto& hiddenBody = hidden.addComponent<engine::RigidBody>();
  engine::GameObject& grandchild = scene.createObject("Grandchild", &child);
  auto& grandchildBody = grandchild.addComponent<engine::RigidBody>();
  hidden.setActive(false);

  using Bodies = std::vector<engine::RigidBody*>;
  EXPECT_EQ(object.getComponentsInChildren<engine::RigidBody>(false),
            (Bodies{body, &childBody, &grandchildBody}));
  EXPECT_EQ(object.getComponentsInChildren<engine::RigidBody>(true),
            (Bodies{body, &childBody, &grandchildBody, &hiddenBody}));
  EXPECT_EQ(object.getComponentsInChildren<engine::Behaviour>(false).size(), 6u)
      << "the object's four and the two active children's bodies";
}

}  // namespace
