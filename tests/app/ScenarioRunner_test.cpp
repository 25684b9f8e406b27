// The scenario runner's commands and trace against a small scene of probe behaviours.
#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/CaseName.h"
#include "support/ScriptRunTest.h"

namespace {

// Stands for a game behaviour: fields of every kind, operations of every argument kind.
class Probe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Probe)
 public:
  // The values here and in `buildProbeScene` are the ones the get test expects as text, so a
  // change to either changes its expected trace.
  int count = 0;
  float health = 100.0f;
  bool flag = false;
  std::string label = "idle";
  engine::Vec3 offset{45, 0, 70};
  engine::GameObject* panel = nullptr;
  engine::Slider* power = nullptr;
  engine::Text* caption = nullptr;
  engine::Image* bar = nullptr;
  std::string lastContact;

  // Counts before it logs, so the number shows what the commands before it did: Add 4 and then
  // Ping gives "ping 5".
  void Ping() { engine::Debug::log("ping " + std::to_string(++count)); }
  void Add(int n) { count += n; }
  void Pick(engine::GameObject* o) { engine::Debug::log("picked " + o->name()); }
  void OnPointerDown() { engine::Debug::log("down"); }
  void OnPointerUp() { engine::Debug::log("up"); }
  // Takes the value from the slider and not from an argument, so the line shows that the new value
  // was in place when the event fired.
  void SliderChanged() { engine::Debug::log("slider " + engine::toText(power->value())); }
  void update() override {
    if (engine::Input::backKeyDown()) engine::Debug::log("back");
    if (engine::Input::getButtonDown("A")) engine::Debug::log("button A");
  }
  void onCollisionEnter(const engine::Collision& c) override {
    // Logs the tag before the name, the order in which the contact command gives them: `contact
    // Probe Enemy1 Opponent` is tag Enemy1, name Opponent.
    engine::Debug::log("contact " + c.other->tag() + " " + c.other->name());
  }
  void onTriggerExit(const engine::Collision& c) override { engine::Debug::log("left " + c.other->tag()); }

  // Scripts and slider events reach members by these strings, so a member needs its entry here
  // before a command can name it.
  static void describe(engine::TypeBuilder<Probe>& t) {
    t.field("count", &Probe::count).field("health", &Probe::health).field("flag", &Probe::flag);
    t.field("label", &Probe::label).field("offset", &Probe::offset).field("panel", &Probe::panel);
    t.field("power", &Probe::power).field("caption", &Probe::caption).field("bar", &Probe::bar);
    t.operation("Ping", &Probe::Ping).operation("Add", &Probe::Add).operation("Pick", &Probe::Pick);
    t.operation("OnPointerDown", &Probe::OnPointerDown).operation("OnPointerUp", &Probe::OnPointerUp);
    t.operation("SliderChanged", &Probe::SliderChanged);
  }
};

engine::SceneBuild buildProbeScene(engine::Scene& s) {
  auto& probe = s.createObject("probe").addComponent<Probe>();
  probe.panel = &s.createObject("panel");
  // Starts inactive, so the get test prints "inactive" and the set test has a change to make. A
  // call can still find it by name, as `Pick "panel"` does.
  probe.panel->setActive(false);
  auto& canvas = s.createObject("canvas");
  canvas.addComponent<engine::Canvas>();
  probe.power = &s.createObject("power", &canvas).addComponent<engine::Slider>();
  // The handler is bound by its registered name and has to match the entry in `describe`.
  probe.power->onValueChanged.emplace_back(probe, "SliderChanged");
  probe.caption = &s.createObject("caption", &canvas).addComponent<engine::Text>();
  probe.caption->text = "Cash 100";
  probe.bar = &s.createObject("bar", &canvas).addComponent<engine::Image>();
  probe.bar->fillAmount = 0.25f;
  co_return;
}

// A scene without a Probe, for commands whose type is known but has no object in the current
// scene.
engine::SceneBuild buildOther(engine::Scene& s) {
  s.createObject("empty");
  co_return;
}

class ScenarioRunnerTest : public test::ScriptRunTest {
 protected:
  ScenarioRunnerTest() : ScriptRunTest({{"Probe", buildProbeScene}, {"Other", buildOther}}, 7) {}
  static void SetUpTestSuite() { engine::TypeRegistry::instance().add<Probe>(); }
};

// The times follow the frames stepped: 0.5 s is 30 frames, and one more makes 31/60, printed as
// 0.517.
TEST_F(ScenarioRunnerTest, TraceLinesCarryTimeKindAndText) {
  EXPECT_EQ(run("boot\nrun 0.5\ncall Probe.Ping\nframes 1\nload Other\n"),
            "0.000 scene Probe\n"
            "0.500 log ping 1\n"
            "0.517 scene Other\n");
}

// The byte order mark is a literal of its own because a hex escape takes in every hex digit after
// it, and the b of boot is one. The last text mixes the endings, closes a comment with a lone CR
// and has no ending after its final line.
TEST_F(ScenarioRunnerTest, LinesEndWithLfCrlfOrALoneCrAfterAnOptionalByteOrderMark) {
  for (const char* text : {"boot\r\nrun 0.5\r\ncall Probe.Ping\r\n", "boot\rrun 0.5\rcall Probe.Ping\r",
                           "\xEF\xBB\xBF"
                           "boot\nrun 0.5\ncall Probe.Ping\n",
                           "\xEF\xBB\xBF"
                           "boot\r\n\r\n# note\rrun 0.5\ncall Probe.Ping"}) {
    EXPECT_EQ(run(text), "0.000 scene Probe\n0.500 log ping 1\n") << ::testing::PrintToString(text);
  }
}

// Fields can be read straight after boot, with no frame run. References print a state instead of
// an address: an object whether it is active, a slider its value, a text its caption and an image
// its fill.
TEST_F(ScenarioRunnerTest, GetPrintsEveryFieldKindInItsTextForm) {
  EXPECT_EQ(run("boot\nget Probe.count\nget Probe.health\nget Probe.flag\nget Probe.label\nget Probe.offset\n"
                "get Probe.panel\nget Probe.power\nget Probe.caption\nget Probe.bar\n"),
            "0.000 scene Probe\n"
            "0.000 get Probe.count = 0\n"
            "0.000 get Probe.health = 100\n"
            "0.000 get Probe.flag = False\n"
            "0.000 get Probe.label = idle\n"
            "0.000 get Probe.offset = (45, 0, 70)\n"
            "0.000 get Probe.panel = inactive\n"
            "0.000 get Probe.power = 0\n"
            "0.000 get Probe.caption = Cash 100\n"
            "0.000 get Probe.bar = 0.25\n");
}

// The frame comes first because setting the slider fires its event, and handlers wait for the
// start step. Inside a quoted text, a backslash before a quote keeps the quote as part of the
// value.
TEST_F(ScenarioRunnerTest, SetWritesFieldsFiresSlidersAndSwitchesObjects) {
  const std::string trace =
      run("boot\nframes 1\nset Probe.health 62.5\nset Probe.flag true\nset Probe.label \"a \\\"b\\\"\"\nset "
          "Probe.panel true\n"
          "set Probe.power 0.7\nset Probe.power.x 10\nget Probe.health\nget Probe.flag\nget Probe.label\n"
          "get Probe.panel\n");
  EXPECT_NE(trace.find("log slider 0.7\n"), std::string::npos);
  EXPECT_NE(trace.find("get Probe.health = 62.5\n"), std::string::npos);
  EXPECT_NE(trace.find("get Probe.flag = True\n"), std::string::npos);
  EXPECT_NE(trace.find("get Probe.label = a \"b\"\n"), std::string::npos);
  EXPECT_NE(trace.find("get Probe.panel = active\n"), std::string::npos);
}

// The key and button are given after frame 1 and seen by the update of frame 2, at 2/60 = 0.033 s.
// Frame 3, at 0.050 s, must not see the key again.
TEST_F(ScenarioRunnerTest, CallsPointerEventsInputAndContactsReachTheBehaviour) {
  const std::string trace = run(
      "boot\nframes 1\ncall Probe.Add 4\ncall Probe.Ping\ncall Probe.Pick \"panel\"\npress Probe\nrelease "
      "Probe\n"
      "key back\nbutton A\nframes 1\nframes 1\ncontact Probe Enemy1 Opponent\ntrigger-exit Probe Finish\n");
  for (const char* line : {"log ping 5", "log picked panel", "log down", "log up", "0.033 log back",
                           "0.033 log button A", "log contact Enemy1 Opponent", "log left Finish"}) {
    EXPECT_NE(trace.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(trace.find("0.050 log back"), std::string::npos);  // down for one frame only
}

// No boot here: the store commands work without a scene and trace at 0.000. A key that was never
// written reads as 0.
TEST_F(ScenarioRunnerTest, StoreCommandsWriteAndPrintValues) {
  const std::string trace =
      run("pref set cash int 250\npref set handPower float 10\npref set steeringmode text \"wheel\"\n"
          "pref get cash int\npref get handPower float\npref get missing int\n");
  EXPECT_EQ(trace,
            "0.000 pref cash=250\n"
            "0.000 pref handPower=10\n"
            "0.000 pref steeringmode=wheel\n"
            "0.000 get cash = 250\n"
            "0.000 get handPower = 10\n"
            "0.000 get missing = 0\n");
}

TEST_F(ScenarioRunnerTest, AdsSetsTheNetworksFillModeByName) {
  using platform::AdFill;
  struct Case {
    const char* script;
    AdFill fill;
  };
  // The last script goes to silent first, so its fill command has a change to make and cannot pass
  // on the default mode alone.
  for (const Case& c : {Case{"ads nofill\n", AdFill::NoFill}, Case{"ads playfail\n", AdFill::PlayFail},
                        Case{"ads silent\n", AdFill::Silent}, Case{"ads silent\nads fill\n", AdFill::Fill}}) {
    run(c.script);
    EXPECT_EQ(ads.fill(), c.fill) << c.script;
  }
}

// The call after quit comes before any frame has run and would raise an error if it were reached,
// so a plain trace shows that the script stopped.
TEST_F(ScenarioRunnerTest, QuitEndsTheScript) {
  EXPECT_EQ(run("boot\nquit\ncall Probe.Ping\n"), "0.000 scene Probe\n");
}

using test::BadLine;

class ScenarioRunnerErrors : public ScenarioRunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScenarioRunnerErrors, NameTheLineAndWhatIsWrong) { expectRefused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioRunnerErrors,
    ::testing::Values(
        BadLine{"boot\njump 3\n", 2, "jump"}, BadLine{"boot\n\n# note\ncall Nobody.Ping\n", 4, "Nobody"},
        BadLine{"call Probe.Pong\n", 1, "Pong"}, BadLine{"call Probe.Add\n", 1, "argument"},
        BadLine{"call Probe.Add \"two\"\n", 1, "argument"}, BadLine{"set Probe.nothing 1\n", 1, "nothing"},
        BadLine{"set Probe.count 1.5\n", 1, "count"}, BadLine{"load Nowhere\n", 1, "Nowhere"},
        BadLine{"run soon\n", 1, "soon"}, BadLine{"pref set cash long 3\n", 1, "long"},
        BadLine{"ads maybe\n", 1, "maybe"}, BadLine{"get Probe.label \"x\n", 1, "quoted"},
        BadLine{"boot\nload Other\ncall Probe.Ping\n", 3, "no Probe"},
        BadLine{"boot\nframes 1\ncall Probe.Pick \"ghost\"\n", 3, "ghost"},
        BadLine{"boot\nplay Probe Idle\n", 2, "animation controller"},
        // Line numbers count each ending once, a CRLF as one.
        BadLine{"boot\r\rjump 3\r", 3, "jump"}, BadLine{"\xEF\xBB\xBF# note\r\nboot\r\nfly\r\n", 3, "fly"},
        BadLine{"\xEF\xBB\xBF"
                "wobble\n",
                1, "\"wobble\""},
        // A wait past one game-day is refused before it starts.
        BadLine{"boot\nframes 2147483647\n", 2, "limit of 5184000 frames"},
        BadLine{"frames 5184001\n", 1, "limit of 5184000 frames"},
        BadLine{"frames 99999999999999999999999\n", 1, "limit of 5184000 frames"},
        BadLine{"frames -3\n", 1, "not a whole number"}, BadLine{"run 1e17\n", 1, "limit of 86400 seconds"},
        BadLine{"run 1e20\n", 1, "limit of 86400 seconds"},
        BadLine{"run 86400.5\n", 1, "limit of 86400 seconds"},
        // Handlers and the slider's event wait for the behaviour's start step.
        BadLine{"boot\ncall Probe.Ping\n", 2, "run a frame first"},
        BadLine{"load Probe\npress Probe\n", 2, "run a frame first"},
        BadLine{"boot\nrelease Probe\n", 2, "run a frame first"},
        BadLine{"boot\nset Probe.power 0.5\n", 2, "run a frame first"},
        BadLine{"boot\ncontact Probe Enemy1\n", 2, "run a frame first"},
        BadLine{"load Probe\ntrigger-enter Probe Finish\n", 2, "run a frame first"},
        BadLine{"boot\n# the start step waits for a frame\ntrigger-exit Probe Finish Gate\n", 3,
                "run a frame first"}),
    test::caseName);

TEST_F(ScenarioRunnerTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
  // A later bad line is found before the first line runs, so nothing is traced.
  EXPECT_THROW(run("boot\ncall Probe.Ping\nfly\n"), app::ScriptError);
}

}  // namespace
