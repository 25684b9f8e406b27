// The runner's commands for the menus and the driving stage: list entries, the parts of what a
// field holds (.x, .color, .active, .picture), lights and behaviours, private state, the time
// scale, `move` and `state set`, against a small shop scene of probe behaviours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ScriptGameState.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "state/GameConstants.h"
#include "support/CaseName.h"
#include "support/ScriptRunTest.h"

namespace {

// A behaviour that only answers for itself: enabled or not.
class Helper : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Helper)
 public:
  // The empty description gives scripts no field or operation to name on this type, so the
  // readings reach it only through Shelf's helper field.
  static void describe(engine::TypeBuilder<Helper>&) {}
};

// One of these sleeps on an inactive object from the start; the shop can wake a second one.
class Hidden : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Hidden)
 public:
  std::string note;
  // Logs the note, so the trace shows which of the two instances took the call.
  void Ping() { engine::Debug::log("ping " + note); }
  static void describe(engine::TypeBuilder<Hidden>& t) {
    t.field("note", &Hidden::note).operation("Ping", &Hidden::Ping);
  }
};

// Stands for a menu screen: lists of every kind, widgets, a light, a transform, a behaviour, and
// private state the way a screen keeps its page.
class Shelf : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Shelf)
 public:
  int count = 4;
  std::vector<int> prices{10, 20, 30};
  std::vector<std::string> pictures{"sword", "shield", "coin"};
  // Entries print by their kind: an object here prints as active or inactive, while an image in
  // icons prints its fill amount. Both lists are kept so each kind is covered.
  std::vector<engine::GameObject*> locks;
  std::vector<engine::Image*> icons;
  engine::Image* icon = nullptr;
  engine::Text* title = nullptr;
  engine::Button* buy = nullptr;
  engine::Light* lamp = nullptr;
  engine::Transform* spot = nullptr;
  Helper* helper = nullptr;
  engine::GameObject* panel = nullptr;
  // Stays without any image or text, so asking for its picture or color fails only because of what
  // the scene put there, not because of the field's type.
  engine::GameObject* plain = nullptr;
  // buildShop leaves this null, and it is the one field described as optional. `move Shelf.spare`
  // relies on it staying empty.
  engine::GameObject* spare = nullptr;
  engine::GameObject* wakes = nullptr;

  void NextPage() { ++page; }
  void ShowHidden() { wakes->setActive(true); }
  void SlowDown() { engine::Time::setTimeScale(0.5f); }

  // Scripts find members by the names given here, so renaming one breaks the script lines that use
  // it. The private page and current are described read-only: they can be printed, but `set
  // Shelf.page 3` is refused.
  static void describe(engine::TypeBuilder<Shelf>& t) {
    t.field("count", &Shelf::count).field("prices", &Shelf::prices).field("pictures", &Shelf::pictures);
    t.field("locks", &Shelf::locks).field("icons", &Shelf::icons).field("icon", &Shelf::icon);
    t.field("title", &Shelf::title).field("buy", &Shelf::buy).field("lamp", &Shelf::lamp);
    t.field("spot", &Shelf::spot).field("helper", &Shelf::helper).field("panel", &Shelf::panel);
    t.field("plain", &Shelf::plain).field("wakes", &Shelf::wakes);
    t.field("spare", &Shelf::spare).optional();
    t.field("page", &Shelf::page).readOnly().field("current", &Shelf::current).readOnly();
    t.operation("NextPage", &Shelf::NextPage).operation("ShowHidden", &Shelf::ShowHidden);
    t.operation("SlowDown", &Shelf::SlowDown);
  }

 private:
  int page = 2;
  engine::GameObject* current = nullptr;  // only ever set while the shop runs
};

// A falling body that tells where it is and how fast it goes when touched.
class Mover : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Mover)
 public:
  engine::Transform* self = nullptr;
  engine::RigidBody* body = nullptr;

  // The limit of 1 separates a body that has just restarted from one that kept its fall. With
  // gravity near 9.8, three frames at 1/60 s add about 0.5, while a full second of falling gives
  // almost 10.
  void Report() { engine::Debug::log(speed() < 1.0f ? "slow" : "fast"); }
  // Logs the body's state at the moment of contact. The comparison with exactly zero is
  // deliberate: a single simulation step after `move` would give the body some speed, and the line
  // would then print the vertical velocity instead of "not at all".
  void onCollisionEnter(const engine::Collision& c) override {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 v = body->velocity();
    engine::Debug::log("touched by " + c.other->tag() + " at (" + engine::toText(p.x) + ", " +
                       engine::toText(p.y) + ", " + engine::toText(p.z) + ") moving " +
                       (speed() == 0.0f ? "not at all" : engine::toText(v.y)));
  }
  static void describe(engine::TypeBuilder<Mover>& t) {
    t.field("self", &Mover::self).field("body", &Mover::body).operation("Report", &Mover::Report);
  }

 private:
  // Uses the length of the velocity, so a fall, whose y is negative, still counts as fast.
  float speed() const {
    const engine::Vec3 v = body->velocity();
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  }
};

// Creates a child of parent carrying one Image and returns the component. Callers reach the object
// itself through gameObject(), as the buy button does to join its image.
engine::Image& image(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Color color,
                     const char* sprite) {
  auto& widget = s.createObject(name, &parent).addComponent<engine::Image>();
  widget.color = color;
  widget.sprite = sprite;
  return widget;
}

engine::SceneBuild buildShop(engine::Scene& s) {
  // Sleepers first in scene order, so a read must prefer a later active one.
  s.createObject("hidden1").addComponent<Hidden>().note = "asleep";
  engine::GameObject& wakes = s.createObject("hidden2");
  wakes.addComponent<Hidden>().note = "awake";
  s.find("hidden1")->setActive(false);
  wakes.setActive(false);

  auto& shelf = s.createObject("shelf").addComponent<Shelf>();
  // Hands over the second sleeper, so ShowHidden wakes "awake" and leaves "asleep" inactive for
  // the whole run.
  shelf.wakes = &wakes;
  engine::GameObject& canvas = s.createObject("canvas");
  canvas.addComponent<engine::Canvas>();
  shelf.icon = &image(s, canvas, "icon", {1.0f, 0.5f, 0.25f, 1.0f}, "star");
  // `.x` reads the local position, so this prints as 120 whatever the canvas's own place.
  shelf.icon->transform().setLocalPosition({120, 40, 0});
  shelf.title = &s.createObject("title", &canvas).addComponent<engine::Text>();
  shelf.title->color = {0.25f, 0.5f, 0.75f, 0.5f};
  engine::Image& buyImage = image(s, canvas, "buy", {0.25f, 0.25f, 0.75f, 1.0f}, "buttonBg");
  // Button and image share one object. That is how `Shelf.buy` can print enabled while
  // `Shelf.buy.color` and `Shelf.buy.picture` come from the image beside the button.
  shelf.buy = &buyImage.gameObject().addComponent<engine::Button>();
  for (const char* name : {"icon0", "icon1"}) {
    shelf.icons.push_back(&image(s, canvas, name, engine::Color::grey(), "frame"));
  }
  shelf.icons[1]->fillAmount = 0.5f;
  for (const char* name : {"lock0", "lock1"}) {
    engine::GameObject& lock = s.createObject(name, &canvas);
    lock.addComponent<engine::Image>().sprite = "padlock";
    shelf.locks.push_back(&lock);
  }
  shelf.locks[1]->transform().setLocalPosition({-300, 0, 0});
  shelf.locks[1]->setActive(false);
  shelf.panel = &s.createObject("panel", &canvas);
  // The field holds the object, not the image, so reading `Shelf.panel.color` has to look the
  // image up on it.
  shelf.panel->addComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.5f};
  shelf.plain = &s.createObject("plain");
  shelf.lamp = &s.createObject("lamp").addComponent<engine::Light>();
  shelf.lamp->intensity = 2.5f;
  engine::GameObject& base = s.createObject("base");
  // The offset makes world and local positions differ for the spot below: moving it to world x 1
  // must read back as local x 1 - 10 = -9.
  base.transform().setPosition({10, 0, 0});
  shelf.spot = &s.createObject("spot", &base).transform();
  // Only the parent is switched off. The spot still reads inactive, which shows that `.active`
  // takes the parents into account.
  base.setActive(false);
  shelf.helper = &s.createObject("helper").addComponent<Helper>();
  // Disabled on an object that stays active, so `Shelf.helper` prints disabled while
  // `Shelf.helper.active` prints active.
  shelf.helper->setEnabled(false);

  engine::GameObject& ball = s.createObject("ball");
  auto& mover = ball.addComponent<Mover>();
  ball.addComponent<engine::Collider>().shape = engine::ColliderShape::Sphere;
  // The mover's two pointers are filled in by hand and must be set before the game runs, because
  // speed() and the contact handler use body without a null check.
  mover.body = &ball.addComponent<engine::RigidBody>();
  mover.self = &ball.transform();
  // Makes this function a coroutine, as its SceneBuild return type needs. Nothing is awaited
  // above, so the shop is built in one go.
  co_return;
}

class ScriptAdditions : public test::ScriptRunTest {
 protected:
  ScriptAdditions() : ScriptRunTest({{"Shop", buildShop}}, 5) {}
  static void SetUpTestSuite() {
    auto& types = engine::TypeRegistry::instance();
    types.add<Helper>();
    types.add<Hidden>();
    types.add<Shelf>();
    types.add<Mover>();
  }
};

struct Reading {
  const char* asked;    // after "get "
  const char* printed;  // after "get "
};

// Shows what a bare field prints for each kind: an image its fill amount, a light its intensity, a
// button or behaviour whether it is enabled, an object whether it is active.
TEST_F(ScriptAdditions, GetPrintsEntriesPartsLightsBehavioursAndPrivateStateAsAsked) {
  const Reading readings[] = {
      {"Shelf.prices[1]", "Shelf.prices[1] = 20"},
      {"Shelf.pictures[2]", "Shelf.pictures[2] = coin"},
      {"Shelf.locks[0]", "Shelf.locks[0] = active"},
      {"Shelf.locks[1]", "Shelf.locks[1] = inactive"},
      {"Shelf.icons[1]", "Shelf.icons[1] = 0.5"},
      {"Shelf.icons[1].color", "Shelf.icons[1].color = (0.5, 0.5, 0.5, 1)"},
      {"Shelf.icon.color", "Shelf.icon.color = (1, 0.5, 0.25, 1)"},
      {"Shelf.title.color", "Shelf.title.color = (0.25, 0.5, 0.75, 0.5)"},
      {"Shelf.buy.color", "Shelf.buy.color = (0.25, 0.25, 0.75, 1)"},
      {"Shelf.panel.color", "Shelf.panel.color = (0, 0, 0, 0.5)"},
      {"Shelf.icon.picture", "Shelf.icon.picture = star"},
      {"Shelf.buy.picture", "Shelf.buy.picture = buttonBg"},
      {"Shelf.locks[1].picture", "Shelf.locks[1].picture = padlock"},
      {"Shelf.icon.active", "Shelf.icon.active = active"},
      {"Shelf.lamp.active", "Shelf.lamp.active = active"},
      {"Shelf.spot.active", "Shelf.spot.active = inactive"},
      {"Shelf.helper.active", "Shelf.helper.active = active"},
      {"Shelf.icon.x", "Shelf.icon.x = 120"},
      {"Shelf.locks[1].x", "Shelf.locks[1].x = -300"},
      {"Shelf.lamp", "Shelf.lamp = 2.5"},
      {"Shelf.helper", "Shelf.helper = disabled"},
      {"Shelf.buy", "Shelf.buy = enabled"},
      {"Shelf.page", "Shelf.page = 2"},
      {"Shelf.current", "Shelf.current = null"},  // private and empty: no fault of the scene
      {"timeScale", "timeScale = 1"},
  };
  for (const Reading& r : readings) {
    // Each reading gets its own session and the whole trace is compared, so a stray extra line
    // fails too. No frame runs, hence time 0.000.
    EXPECT_EQ(run(std::string("boot\nget ") + r.asked + "\n"),
              std::string("0.000 scene Shop\n0.000 get ") + r.printed + "\n")
        << r.asked;
  }
}

TEST_F(ScriptAdditions, GetFollowsWhatTheGameChanged) {
  // One frame of 1/60 s rounds to 0.017. The calls take no game time and print nothing themselves,
  // so both readings carry the same stamp.
  EXPECT_EQ(run("boot\nframes 1\ncall Shelf.NextPage\ncall Shelf.SlowDown\nget Shelf.page\nget timeScale\n"),
            "0.000 scene Shop\n0.017 get Shelf.page = 3\n0.017 get timeScale = 0.5\n");
}

struct Change {
  const char* set;  // after "set "
  const char* get;  // after "get "
  const char* printed;
};

TEST_F(ScriptAdditions, SetWritesListEntriesAsTheirKindAndMovesEntriesObjects) {
  // The image entry is read back through `.active`, since its bare reading would give the fill
  // amount and not show the change.
  const Change changes[] = {
      {"Shelf.prices[0] 7", "Shelf.prices[0]", "7"},
      {"Shelf.pictures[0] \"gem\"", "Shelf.pictures[0]", "gem"},
      {"Shelf.locks[1] true", "Shelf.locks[1]", "active"},
      {"Shelf.icons[0] false", "Shelf.icons[0].active", "inactive"},
      {"Shelf.locks[0].x 33", "Shelf.locks[0].x", "33"},
      {"Shelf.spot.x 2.5", "Shelf.spot.x", "2.5"},
  };
  for (const Change& c : changes) {
    const std::string trace = run(std::string("boot\nset ") + c.set + "\nget " + c.get + "\n");
    EXPECT_EQ(trace, std::string("0.000 scene Shop\n0.000 get ") + c.get + " = " + c.printed + "\n") << c.set;
  }
}

TEST_F(ScriptAdditions, OnlyGetReachesABehaviourOnAnInactiveObjectAndPrefersAnActiveOne) {
  // While both are inactive the first in scene order answers. Once hidden2 wakes it wins although
  // it comes later, and the call then reaches it too.
  EXPECT_EQ(run("boot\nget Hidden.note\nframes 1\ncall Shelf.ShowHidden\nget Hidden.note\nframes 1\n"
                "call Hidden.Ping\n"),
            "0.000 scene Shop\n"
            "0.000 get Hidden.note = asleep\n"
            "0.017 get Hidden.note = awake\n"
            "0.033 log ping awake\n");
  try {
    run("boot\ncall Hidden.Ping\n");
    FAIL() << "a call reached an inactive object";
  } catch (const app::ScriptError& e) {
    EXPECT_EQ(e.line(), 2);
    EXPECT_NE(std::string(e.what()).find("no Hidden on an active object"), std::string::npos) << e.what();
  }
}

// The shop has no wall, so `contact` supplies the touch. It is logged at 1.000, the time of the
// move itself, and three frames later the clock shows 1.050.
TEST_F(ScriptAdditions, MovePlacesAnObjectAndItsBodyAtRestWithNoStepBetween) {
  // A second of falling first, so the body has speed to lose.
  const std::string trace = run(
      "boot\nrun 1\nmove Mover 5 10 0\ncontact Mover Wall\nframes 3\nget Mover.self.x\ncall Mover.Report\n"
      "move Shelf.spot 1 2 3\nget Shelf.spot.x\n");
  EXPECT_NE(trace.find("1.000 log touched by Wall at (5, 10, 0) moving not at all\n"), std::string::npos)
      << trace;
  // The simulation goes on from there: the body does not pull its object back, nor keep its speed.
  EXPECT_NE(trace.find("1.050 get Mover.self.x = 5\n1.050 log slow\n"), std::string::npos) << trace;
  // A world position: the spot's parent stands at x 10.
  EXPECT_NE(trace.find("get Shelf.spot.x = -9\n"), std::string::npos) << trace;
}

TEST_F(ScriptAdditions, StateSetWritesEveryMemberOfGameConstants) {
  const auto members = GameConstants::Members();
  const auto settable = app::stateMembers();
  // Must stop the test here, because the loop indexes settable by the size of members.
  ASSERT_EQ(settable.size(), members.size());
  std::string script;
  std::string expected;
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(settable[i].name, members[i].first);
    // The kind is told from the printed value. Flags are flipped so the change must show, and
    // other members get 9. Scripts write true, but the state listing prints True.
    const bool isFlag = members[i].second == "True" || members[i].second == "False";
    const std::string value = isFlag ? (members[i].second == "True" ? "false" : "true") : "9";
    script += "state set " + std::string(members[i].first) + " " + value + "\n";
    expected += "0.000 state " + std::string(members[i].first) + " = " +
                (isFlag ? (value == "true" ? "True" : "False") : value) + "\n";
  }
  EXPECT_EQ(run(script + "state\n"), expected);
  // The constants are static and would carry the changed values into later tests in the same
  // process.
  GameConstants::ResetToLaunchValues();
}

using test::BadLine;

// The base is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class ScriptAdditionsErrors : public ScriptAdditions, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScriptAdditionsErrors, NameTheLineAndWhatIsWrong) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    BeforeTheFirstLine, ScriptAdditionsErrors,
    ::testing::Values(
        BadLine{"boot\nget Shelf.prices\n", 2, "Shelf.prices[0]"},
        BadLine{"get Shelf.count[0]\n", 1, "not a list"}, BadLine{"get Shelf.prices[x]\n", 1, "FIELD[I]"},
        BadLine{"get Shelf.prices[-1]\n", 1, "FIELD[I]"}, BadLine{"get Shelf.prices[1\n", 1, "FIELD[I]"},
        BadLine{"get Shelf.icon.size\n", 1, ".picture"},
        BadLine{"get Shelf.count.color\n", 1, "holds no image or text"},
        BadLine{"get Shelf.lamp.color\n", 1, "Shelf.lamp"},
        BadLine{"get Shelf.title.picture\n", 1, "holds no image"},
        BadLine{"get Shelf.count.active\n", 1, "holds no object"},
        BadLine{"set Shelf.page 3\n", 1, "read-only"}, BadLine{"set Shelf.icon.color 1\n", 1, ".x only"},
        BadLine{"set Shelf.prices[0] 1.5\n", 1, "Shelf.prices"}, BadLine{"move Shelf 1 2\n", 1, "usage"},
        BadLine{"move Shelf 1 two 3\n", 1, "two"}, BadLine{"move Shelf.count 1 2 3\n", 1, "holds no object"},
        BadLine{"move Shelf.spot.x 1 2 3\n", 1, "move places"}, BadLine{"move Nobody 1 2 3\n", 1, "Nobody"},
        BadLine{"state set nobody 1\n", 1, "nobody"}, BadLine{"state set levelNo true\n", 1, "levelNo"},
        BadLine{"state set isGameOver 1\n", 1, "isGameOver"}, BadLine{"state get levelNo\n", 1, "get"},
        BadLine{"screenshot /no/such/folder/a.png\n", 1, "/no/such/folder"}),
    test::caseName);

INSTANTIATE_TEST_SUITE_P(WhenTheLineRuns, ScriptAdditionsErrors,
                         ::testing::Values(BadLine{"boot\nget Shelf.prices[3]\n", 2, "has 3 entries"},
                                           BadLine{"boot\nget Shelf.plain.picture\n", 2, "holds no image"},
                                           BadLine{"boot\nget Shelf.plain.color\n", 2,
                                                   "holds no image or text"},
                                           BadLine{"boot\nmove Shelf.spare 1 2 3\n", 2, "holds no object"},
                                           BadLine{"boot\nset Shelf.locks[2] true\n", 2, "has 2 entries"}),
                         test::caseName);

}  // namespace
