// Property clips: playing forwards and backwards, wrap modes, scrubbing, targets and wiring errors.
#include "engine/ClipPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "support/CaseName.h"
#include "support/TestScene.h"

namespace {

using engine::ClipPlayer;
using engine::ClipProperty;
using engine::ClipState;
using engine::GameObject;
using engine::PropertyClip;
using engine::WrapMode;

// Plays one-second clips on a small object tree and checks what the targets show afterwards. The
// fixture builds the tree, adds the clip Sweep and leaves it unplayed, so a test sets speed or
// time on the clip's state, calls play and then steps the engine by this fixed amount. Sweep moves
// the cursor from 0 to 100, so its x reads as the percentage played. The parameterised fixtures
// reuse the same tree for wrap modes, single properties and wiring errors.
constexpr float kStep = 0.25f;

// Counts the changes the slider reports. It is reached by operation name, so the text in describe
// has to match the one SetUp binds.
class ClipPowerListener : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ClipPowerListener)
 public:
  static void describe(engine::TypeBuilder<ClipPowerListener>& t) {
    t.operation("Changed", &ClipPowerListener::Changed);
  }
  void Changed() { ++changes; }
  int changes = 0;
};

// Builds a clip with one curve of two keys, from at 0 s and to at 1 s. With 0 and 100 a quarter of
// a second gives 25; with equal values the curve is constant and the sampling time stops
// mattering.
std::shared_ptr<PropertyClip> clip(std::string name, ClipProperty property, std::string path, float from,
                                   float to, WrapMode wrap = WrapMode::Once) {
  auto c = std::make_shared<PropertyClip>();
  c->name = std::move(name);
  c->length = 1.0f;
  c->wrap = wrap;
  c->curves = {{std::move(path), property, {{0.0f, from}, {1.0f, to}}}};
  return c;
}

// "meter" holds the player; below it Panel/Cursor (an image), Panel/Label (a text) and Power (a
// slider whose changes reach a listener).
class ClipPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type has to be known before the slider binds "Changed" below. SetUp runs for each test,
    // so registering the same type again must be accepted.
    engine::TypeRegistry::instance().add<ClipPowerListener>();
    test::loadScene(engine, [this](engine::Scene& s) {
      meter = &s.createObject("meter");
      GameObject& panel = s.createObject("Panel", meter);
      cursor = &s.createObject("Cursor", &panel);
      image = &cursor->addComponent<engine::Image>();
      label = &s.createObject("Label", &panel).addComponent<engine::Text>();
      GameObject& power = s.createObject("Power", meter);
      slider = &power.addComponent<engine::Slider>();
      listener = &meter->addComponent<ClipPowerListener>();
      slider->onValueChanged.emplace_back(*listener, "Changed");
      player = &meter->addComponent<ClipPlayer>();
      // Paths are resolved when a clip is added, relative to the player's object, so Panel/Cursor
      // must already exist here.
      player->addClip(clip("Sweep", ClipProperty::PositionX, "Panel/Cursor", 0.0f, 100.0f));
      sweep = player->state("Sweep");
    });
  }

  // Quarter seconds have an exact binary form, so four steps land on 1.0 exactly and the tests can
  // tell reaching the end from passing it.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step(kStep);
  }
  float cursorX() const { return cursor->transform().localPosition().x; }

  engine::Engine engine;
  GameObject* meter = nullptr;
  GameObject* cursor = nullptr;
  engine::Image* image = nullptr;
  engine::Text* label = nullptr;
  engine::Slider* slider = nullptr;
  ClipPowerListener* listener = nullptr;
  ClipPlayer* player = nullptr;
  ClipState* sweep = nullptr;
};

TEST_F(ClipPlayerTest, PlaysForwardsThenStopsAndRewindsAtTheEnd) {
  ASSERT_TRUE(player->play("Sweep"));
  steps(2);
  EXPECT_FLOAT_EQ(cursorX(), 50.0f);
  EXPECT_FLOAT_EQ(sweep->normalizedTime(), 0.5f);
  // Four steps put the time exactly at the length, which still counts as playing. Only the fifth,
  // which would reach 1.25, ends the clip: it leaves the end pose of 100 on the cursor and sets
  // the time back to 0.
  steps(2);
  EXPECT_TRUE(player->isPlaying("Sweep"));
  steps(1);
  EXPECT_FLOAT_EQ(cursorX(), 100.0f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(sweep->time, 0.0f);
}

TEST_F(ClipPlayerTest, PlaysBackwardsFromTheEnd) {
  sweep->speed = -1.0f;
  // Set by hand so that the run starts at 1.0 whatever play does with a time of 0. One step back
  // gives 0.75 and so x = 75.
  sweep->time = sweep->length();
  player->play("Sweep");
  steps(1);
  EXPECT_FLOAT_EQ(cursorX(), 75.0f);
  // The times go 0.5, 0.25, 0 and then below 0, so the last of these four steps is the one that
  // stops the clip, with the first key's value applied.
  steps(4);
  EXPECT_FLOAT_EQ(cursorX(), 0.0f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(sweep->time, 0.0f);
}

TEST_F(ClipPlayerTest, AFinishedClipPlayedBackwardsStartsAgainFromItsEnd) {
  player->play("Sweep");
  steps(5);
  ASSERT_FALSE(player->isPlaying());
  // The finished clip has rewound to 0, where a backward run would have nothing left to play. play
  // has to move the time to the end first, so that one step shows 75 and not 0.
  sweep->speed = -1.0f;
  player->play("Sweep");
  steps(1);
  EXPECT_FLOAT_EQ(cursorX(), 75.0f);
}

struct WrapCase {
  const char* name;
  WrapMode wrap;
  float xAfterOneAndAQuarter;
  bool stillPlaying;
};

class ClipWrap : public ClipPlayerTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ClipWrap, DecidesWhatHappensPastTheEnd) {
  player->addClip(clip("Wrapped", ClipProperty::PositionX, "Panel/Cursor", 0.0f, 100.0f, GetParam().wrap));
  player->play("Wrapped");
  // Five steps make 1.25 s, a quarter past the end of the clip.
  steps(5);
  EXPECT_FLOAT_EQ(cursorX(), GetParam().xAfterOneAndAQuarter);
  EXPECT_EQ(player->isPlaying(), GetParam().stillPlaying);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipWrap,
                         ::testing::Values(WrapCase{"once", WrapMode::Once, 100.0f, false},
                                           WrapCase{"loop", WrapMode::Loop, 25.0f, true},
                                           WrapCase{"pingPong", WrapMode::PingPong, 75.0f, true},
                                           WrapCase{"clampForever", WrapMode::ClampForever, 100.0f, true}),
                         test::caseName);

TEST_F(ClipPlayerTest, ScrubbingAClipAtSpeedZeroShowsAtOnceAndHolds) {
  player->play("Sweep");
  sweep->speed = 0.0f;
  steps(1);
  sweep->setNormalizedTime(0.3f);
  // sample applies the state's time at once, without an engine step in between.
  player->sample(*sweep);
  EXPECT_FLOAT_EQ(cursorX(), 30.0f);
  // Moves the cursor off the sampled pose, so that the 30 below can only come from the steps
  // sampling again.
  cursor->transform().setLocalPosition({});
  steps(3);  // still playing at speed 0: sampled every step
  EXPECT_FLOAT_EQ(cursorX(), 30.0f);
  EXPECT_TRUE(player->isPlaying("Sweep"));
}

TEST_F(ClipPlayerTest, PlayingOneClipStopsTheOthers) {
  player->addClip(clip("Fade", ClipProperty::ColorAlpha, "Panel/Cursor", 1.0f, 0.0f));
  player->play("Sweep");
  EXPECT_TRUE(player->play("Fade"));
  EXPECT_FALSE(player->isPlaying("Sweep"));
  // An unknown name returns false and must leave the running clip alone.
  EXPECT_FALSE(player->play("Nope"));
  EXPECT_TRUE(player->isPlaying("Fade"));
}

TEST_F(ClipPlayerTest, SliderCurveFiresTheValueChangedEvent) {
  player->addClip(clip("Charge", ClipProperty::SliderValue, "Power", 0.0f, 1.0f));
  player->play("Charge");
  // The curve writes 0.25 and then 0.5, two different values, so the listener is called once for
  // each step.
  steps(2);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(listener->changes, 2);
}

TEST_F(ClipPlayerTest, DisabledPlayerHoldsAndPlaysOnWhenEnabledAgain) {
  player->play("Sweep");
  steps(1);
  player->setEnabled(false);
  // Half a second passes while disabled, and none of it may be added to the clip's time: the next
  // enabled step goes from 25 to 50, not to 100.
  steps(2);
  EXPECT_FLOAT_EQ(cursorX(), 25.0f);
  player->setEnabled(true);
  steps(1);
  EXPECT_FLOAT_EQ(cursorX(), 50.0f);
}

TEST_F(ClipPlayerTest, PlayAutomaticallyStartsTheFirstClipWhenEnabled) {
  player->setEnabled(false);
  player->playAutomatically = true;
  // With the flag set but the player disabled, a step must not start anything.
  steps(1);
  EXPECT_FALSE(player->isPlaying());
  player->setEnabled(true);
  // The step after enabling both starts the clip and advances it by a full quarter second.
  steps(1);
  EXPECT_TRUE(player->isPlaying("Sweep"));
  EXPECT_FLOAT_EQ(cursorX(), 25.0f);
}

// What a check may look at. The case table is built before a fixture exists, so its checks get the
// scene's objects through this when the test runs.
struct Targets {
  GameObject& cursor;
  const engine::Image& image;
  const engine::Text& label;
};

struct PropertyCase {
  const char* name;
  ClipProperty property;
  const char* path;
  float value;
  // A plain function pointer, so the lambdas in the table cannot capture and must read everything
  // from Targets.
  bool (*applied)(const Targets&);
};

class ClipProperties : public ClipPlayerTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(ClipProperties, SetTheirTargetWhenSampled) {
  const PropertyCase& c = GetParam();
  // Both keys hold the same value, so interpolation gives it back unchanged and the checks can
  // compare floats with ==.
  player->addClip(clip("Set", c.property, c.path, c.value, c.value));
  // The clip is never played: sampling its state is enough to write the target.
  player->sample(*player->state("Set"));
  EXPECT_TRUE(c.applied({*cursor, *image, *label}));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ClipProperties,
    ::testing::Values(
        PropertyCase{"positionY", ClipProperty::PositionY, "Panel/Cursor", 7.0f,
                     [](const Targets& got) { return got.cursor.transform().localPosition().y == 7.0f; }},
        PropertyCase{"scaleZ", ClipProperty::ScaleZ, "Panel/Cursor", 3.0f,
                     [](const Targets& got) { return got.cursor.transform().localScale().z == 3.0f; }},
        PropertyCase{"rotationZ", ClipProperty::RotationZ, "Panel/Cursor", 30.0f,
                     [](const Targets& got) {
                       return engine::angleBetween(got.cursor.transform().localRotation(),
                                                   engine::Quat::euler({0, 0, 30})) < 0.1f;
                     }},
        PropertyCase{"imageAlpha", ClipProperty::ColorAlpha, "Panel/Cursor", 0.25f,
                     [](const Targets& got) { return got.image.color.a == 0.25f; }},
        PropertyCase{"textAlpha", ClipProperty::ColorAlpha, "Panel/Label", 0.5f,
                     [](const Targets& got) { return got.label.color.a == 0.5f; }},
        PropertyCase{"fillAmount", ClipProperty::FillAmount, "Panel/Cursor", 0.4f,
                     [](const Targets& got) { return got.image.fillAmount == 0.4f; }},
        PropertyCase{"inactive", ClipProperty::Active, "Panel/Cursor", 0.0f,
                     [](const Targets& got) { return !got.cursor.activeSelf(); }}),
    test::caseName);

struct WiringCase {
  const char* name;
  ClipProperty property;
  const char* path;
  const char* message;
};

class ClipWiring : public ClipPlayerTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(ClipWiring, MissingTargetIsAnErrorWhenTheClipIsAdded) {
  try {
    player->addClip(clip("Bad", GetParam().property, GetParam().path, 0.0f, 1.0f));
    ADD_FAILURE() << "no error";
  } catch (const engine::AnimationError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  // A clip that fails to wire must not stay behind in the player under its name.
  EXPECT_EQ(player->state("Bad"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ClipWiring,
    ::testing::Values(WiringCase{"misspeltPath", ClipProperty::PositionX, "Panel/Cursr",
                                 "ANIM: clip Bad: no object Panel/Cursr under meter"},
                      WiringCase{"pathSkipsALevel", ClipProperty::PositionX, "Cursor",
                                 "ANIM: clip Bad: no object Cursor under meter"},
                      WiringCase{"fillWithoutImage", ClipProperty::FillAmount, "Panel/Label",
                                 "ANIM: clip Bad: no Image on Panel/Label under meter for FillAmount"},
                      WiringCase{"alphaWithoutImageOrText", ClipProperty::ColorAlpha, "Panel",
                                 "ANIM: clip Bad: no Image or Text on Panel under meter for ColorAlpha"},
                      WiringCase{"sliderWithoutSlider", ClipProperty::SliderValue, "",
                                 "ANIM: clip Bad: no Slider on meter for SliderValue"}),
    test::caseName);

// The curve's empty path and PositionY are valid on meter, which leaves the repeated name as the
// only reason to throw.
TEST_F(ClipPlayerTest, AClipNameAddedTwiceIsAnError) {
  EXPECT_THROW(player->addClip(clip("Sweep", ClipProperty::PositionY, "", 0.0f, 1.0f)),
               engine::AnimationError);
}

}  // namespace
