// Fields and operations by name, and bindings that fail at bind time.
#include "engine/Reflection.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TestScene.h"

namespace {

class Panel : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Panel)
 public:
  int clicks = 0;
  float power = 0.0f;
  std::string mode;
  engine::GameObject* target = nullptr;
  void Click() { ++clicks; }
  void SetPower(float p) { power = p; }
  void Mode(std::string m) { mode = std::move(m); }
  void Pick(engine::GameObject* o) { target = o; }
  static void describe(engine::TypeBuilder<Panel>& t) {
    t.field("clicks", &Panel::clicks).field("power", &Panel::power).field("target", &Panel::target);
    t.operation("Click", &Panel::Click).operation("SetPower", &Panel::SetPower);
    t.operation("Mode", &Panel::Mode).operation("Pick", &Panel::Pick);
  }
};

class ReflectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<Panel>();
    test::loadScene(engine, [this](engine::Scene& s) {
      panel = &s.createObject("panel").addComponent<Panel>();
      s.createObject("other").addComponent<Panel>();
    });
  }
  engine::Engine engine;
  Panel* panel = nullptr;
};

TEST_F(ReflectionTest, BoundCallsInvokeByNameWithTheirArgument) {
  engine::BoundCall(*panel, "Click")();
  engine::BoundCall(*panel, "SetPower", 2)();  // an int widens to a float parameter
  engine::BoundCall(*panel, "Mode", std::string("wheel"))();
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_FLOAT_EQ(panel->power, 2.0f);
  EXPECT_EQ(panel->mode, "wheel");
}

TEST_F(ReflectionTest, BadBindingsFailWhenBound) {
  EXPECT_THROW(engine::BoundCall(*panel, "Clik"), engine::ReflectionError);
  EXPECT_THROW(engine::BoundCall(*panel, "Mode", 3), engine::ReflectionError);
}

TEST_F(ReflectionTest, FieldsAreReachedInPlace) {
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*panel);
  *std::get<int*>(type.field("clicks")->access(*panel)) = 7;
  EXPECT_EQ(panel->clicks, 7);
  EXPECT_EQ(type.field("missing"), nullptr);
}

TEST_F(ReflectionTest, SendMessageReachesEveryBehaviourWithTheOperation) {
  engine::GameObject& object = panel->gameObject();
  auto& second = object.addComponent<Panel>();
  EXPECT_EQ(object.sendMessage("Click"), 2);
  EXPECT_EQ(second.clicks, 1);
  EXPECT_EQ(object.sendMessage("Nothing"), 0);
}

}  // namespace
