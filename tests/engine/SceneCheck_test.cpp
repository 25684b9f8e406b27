// The check of a built scene: empty references name themselves in one line, on active and
// inactive objects; optional ones and engine components pass; a type's own check speaks for
// itself; a part of the behaviour is checked only where the scene gives it; the builder's progress
// is untouched.
#include "engine/SceneCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "support/CaseName.h"

namespace {

class Lamp : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Lamp)
 public:
  engine::GameObject* bulb = nullptr;
  engine::ClipPlayer* flicker = nullptr;
  engine::GameObject* spare = nullptr;  // may stay empty
  std::vector<engine::GameObject*> shades;
  int brightness = 1;
  bool onMains = false;  // a lamp on the mains has a plug; one on a battery has none
  engine::GameObject* plug = nullptr;
  int volts = 0;
  static void describe(engine::TypeBuilder<Lamp>& t) {
    t.field("bulb", &Lamp::bulb).field("flicker", &Lamp::flicker).field("spare", &Lamp::spare).optional();
    t.field("brightness", &Lamp::brightness).field("shades", &Lamp::shades);
    t.check([](const Lamp& l) {
      return l.brightness > 0 ? std::string()
                              : "brightness must be above 0, is " + std::to_string(l.brightness);
    });
    t.part(
        "the mains", [](const Lamp& l) { return l.onMains; },
        [&] {
          t.field("plug", &Lamp::plug).field("volts", &Lamp::volts);
          t.check([](const Lamp& l) { return l.volts > 0 ? std::string() : "volts must be above 0"; });
        });
  }
};

struct Case {
  const char* name;
  std::function<void(Lamp&)> spoil;
  bool inactive;
  const char* error;  // nullptr: builds
};

class SceneCheck : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<Lamp>();
    engine_.scenes().setSceneList({{"Hall", [](engine::Scene& s) -> engine::SceneBuild {
                                      engine::GameObject& wired = s.createObject("Wired");
                                      Lamp& lamp = wired.addComponent<Lamp>();
                                      lamp.bulb = &s.createObject("Bulb");
                                      lamp.flicker = &lamp.bulb->addComponent<engine::ClipPlayer>();
                                      // Two entries, so that a case can empty the second one and
                                      // see its index in the error.
                                      lamp.shades = {lamp.bulb, lamp.bulb};
                                      // An immediate load runs on past this yield to the builder's
                                      // end, so damage done after it is still found before
                                      // loadScene returns.
                                      co_yield 0.5f;
                                      // GetParam is a static member, which is why this lambda can
                                      // call it without capturing the fixture.
                                      GetParam().spoil(lamp);
                                      wired.setActive(!GetParam().inactive);
                                    }}});
  }
  engine::Engine engine_;
};

TEST_P(SceneCheck, NamesTheFirstFaultOrLetsTheSceneRun) {
  try {
    engine_.scenes().loadScene("Hall");
    EXPECT_EQ(GetParam().error, nullptr) << "built";
    ASSERT_NE(engine_.scene(), nullptr);
    EXPECT_NO_THROW(engine_.step(1.0f / 60.0f));
  } catch (const engine::SceneError& e) {
    // A case that should build fails here with the thrown text, before a null error could reach
    // the string comparison.
    ASSERT_NE(GetParam().error, nullptr) << e.what();
    EXPECT_STREQ(e.what(), GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, SceneCheck,
                         ::testing::Values(Case{"onlyTheOptionalOneEmpty", [](Lamp&) {}, false, nullptr},
                                           Case{"objectEmpty", [](Lamp& l) { l.bulb = nullptr; }, false,
                                                "SCENE Hall: Lamp.bulb is not set"},
                                           Case{"componentEmpty", [](Lamp& l) { l.flicker = nullptr; }, false,
                                                "SCENE Hall: Lamp.flicker is not set"},
                                           Case{"listEntryEmpty", [](Lamp& l) { l.shades[1] = nullptr; },
                                                false, "SCENE Hall: Lamp.shades[1] is not set"},
                                           Case{"emptyListIsNoFault", [](Lamp& l) { l.shades.clear(); },
                                                false, nullptr},
                                           Case{"emptyOnAnInactiveObject", [](Lamp& l) { l.bulb = nullptr; },
                                                true, "SCENE Hall: Lamp.bulb is not set"},
                                           Case{"referencesBeforeTheTypesOwnCheck",
                                                [](Lamp& l) {
                                                  l.flicker = nullptr;
                                                  l.brightness = 0;
                                                },
                                                false, "SCENE Hall: Lamp.flicker is not set"},
                                           Case{"typesOwnCheck", [](Lamp& l) { l.brightness = -2; }, false,
                                                "SCENE Hall: Lamp.brightness must be above 0, is -2"},
                                           Case{"aPartNotGivenWantsNothing", [](Lamp&) {}, false, nullptr},
                                           Case{"aGivenPartWantsItsReferences",
                                                [](Lamp& l) {
                                                  l.onMains = true;
                                                  l.volts = 230;
                                                },
                                                false, "SCENE Hall: Lamp.plug is not set"},
                                           Case{"aGivenPartRunsItsOwnCheck",
                                                [](Lamp& l) {
                                                  l.onMains = true;
                                                  l.plug = l.bulb;
                                                },
                                                false, "SCENE Hall: Lamp.volts must be above 0"},
                                           Case{"aGivenPartWhole",
                                                [](Lamp& l) {
                                                  l.onMains = true;
                                                  l.plug = l.bulb;
                                                  l.volts = 230;
                                                },
                                                false, nullptr}),
                         test::caseName);

}  // namespace
