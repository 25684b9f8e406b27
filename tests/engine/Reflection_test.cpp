// Fields and operations by name, and bindings that fail at bind time.
#include "engine/Reflection.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TestScene.h"

namespace {

// Registers small behaviours with described fields and operations, then reaches them by name
// through the type registry and bound calls. Panel's operations each leave a trace in a member, so
// a test can see that the right one ran with its argument. Registration has to come before a
// lookup or a binding. Mistakes are expected to surface when a name is bound or a type is
// registered, not at a later call.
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
    // optional() applies to the field named just before it, so only target is marked.
    t.field("clicks", &Panel::clicks)
        .field("power", &Panel::power)
        .field("target", &Panel::target)
        .optional();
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
  // The throw comes from constructing the call, which is never invoked here. The first has a
  // misspelt name, the second passes an int where the operation takes a string.
  EXPECT_THROW(engine::BoundCall(*panel, "Clik"), engine::ReflectionError);
  EXPECT_THROW(engine::BoundCall(*panel, "Mode", 3), engine::ReflectionError);
}

TEST_F(ReflectionTest, FieldsAreReachedInPlace) {
  // access returns a pointer to the member inside this object, so writing through it changes the
  // panel itself. An unknown field name gives null instead of throwing.
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*panel);
  *std::get<int*>(type.field("clicks")->access(*panel)) = 7;
  EXPECT_EQ(panel->clicks, 7);
  EXPECT_EQ(type.field("missing"), nullptr);
}

TEST_F(ReflectionTest, OnlyReferencesAreMarkedOptional) {
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*panel);
  EXPECT_TRUE(type.field("target")->optional);
  EXPECT_FALSE(type.field("clicks")->optional);
}

// A part of a behaviour that only some scenes give it: where its scene has not, a binding to one
// of its operations does nothing, and the type names the part that is missing.
class Dimmer : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Dimmer)
 public:
  bool fitted = false;
  int level = 0;
  void Up() { ++level; }
  void Off() { level = 0; }
  static void describe(engine::TypeBuilder<Dimmer>& t) {
    t.operation("Off", &Dimmer::Off);
    t.part(
        "the knob", [](const Dimmer& d) { return d.fitted; }, [&] { t.operation("Up", &Dimmer::Up); });
  }
};

TEST(TypeBuilder, AnOperationOfAPartTheSceneDidNotGiveIsRefused) {
  engine::TypeRegistry::instance().add<Dimmer>();
  engine::Engine engine;
  Dimmer* dimmer = nullptr;
  test::loadScene(engine,
                  [&](engine::Scene& s) { dimmer = &s.createObject("dimmer").addComponent<Dimmer>(); });
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*dimmer);
  const engine::BoundCall up(*dimmer, "Up");  // bound whatever the scene gives
  up();
  EXPECT_EQ(dimmer->level, 0);
  ASSERT_NE(type.missingPart(*type.operation("Up"), *dimmer), nullptr);
  EXPECT_EQ(type.missingPart(*type.operation("Up"), *dimmer)->name, "the knob");
  EXPECT_EQ(type.missingPart(*type.operation("Off"), *dimmer), nullptr);

  dimmer->fitted = true;
  up();
  EXPECT_EQ(dimmer->level, 1);
  EXPECT_EQ(type.missingPart(*type.operation("Up"), *dimmer), nullptr);
}

// A field belongs to one part at most.
class Nested : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Nested)
 public:
  int level = 0;
  static void describe(engine::TypeBuilder<Nested>& t) {
    const auto always = [](const Nested&) { return true; };
    t.part("outer", always, [&] { t.part("inner", always, [&] { t.field("level", &Nested::level); }); });
  }
};

TEST(TypeBuilder, APartWithinAPartIsADescriptionError) {
  try {
    engine::TypeRegistry::instance().add<Nested>();
    ADD_FAILURE() << "registered";
  } catch (const engine::ReflectionError& e) {
    EXPECT_STREQ(e.what(), "REFLECT: Nested: a part holds no part");
  }
}

// Marking a number optional means nothing: the description is wrong, and says so at registration.
class Gauge : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Gauge)
 public:
  int level = 0;
  static void describe(engine::TypeBuilder<Gauge>& t) { t.field("level", &Gauge::level).optional(); }
};

TEST(TypeBuilder, AnOptionalNumberIsADescriptionError) {
  try {
    engine::TypeRegistry::instance().add<Gauge>();
    ADD_FAILURE() << "registered";
  } catch (const engine::ReflectionError& e) {
    EXPECT_STREQ(e.what(), "REFLECT: Gauge: only a reference field can be optional");
  }
  // The failed registration must leave no half-described type to be found by name.
  EXPECT_EQ(engine::TypeRegistry::instance().find("Gauge"), nullptr);
}

}  // namespace
