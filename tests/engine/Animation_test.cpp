// The animation controller: states, parameters, transitions, clip events, posing and hand IK.
#include "engine/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "support/CaseName.h"
#include "support/TestScene.h"
#include "support/TraceRecorder.h"

namespace {

using engine::Animator;
using engine::HumanBone;
using engine::IKGoal;
using engine::Quat;
using engine::Vec3;

// Runs a controller and a small arm-and-head skeleton inside a test scene and checks the active
// state, event counts, bone rotations and hand positions. The fixture's scene puts a behaviour
// that receives events and sets hand goals on the same object as the animator. Most checks follow
// one path: a test changes parameters, requests a state or sets a goal, then steps the engine and
// reads the result, since such requests are acted on by the next step. Bones and receivers must
// exist before the controller is attached, because attaching it binds events to the receivers
// present.
constexpr float kStep = 0.125f;  // exact in binary, so boundary times land exactly

// Receives the clip events "Hit" and "Swing" and sets hand goals in the IK pass.
class AnimatedFighter : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(AnimatedFighter)
 public:
  // Clip events name their receiver's operation by string, so these names must match the event
  // names in the clips exactly.
  static void describe(engine::TypeBuilder<AnimatedFighter>& t) {
    t.operation("Hit", &AnimatedFighter::Hit).operation("Swing", &AnimatedFighter::Swing);
  }
  void Hit() { ++hits; }
  void Swing() { ++swings; }
  void onAnimatorIK(int) override {
    ++ikPasses;
    // The pass is counted before this check, so ikPasses keeps rising after the goals stop. With
    // ikFrames set to ikPasses + 1, the next pass still sets goals and the one after returns here.
    if (ikPasses > ikFrames) return;
    auto* animator = gameObject().getComponent<Animator>();
    animator->setIKPosition(IKGoal::RightHand, goal);
    animator->setIKPositionWeight(IKGoal::RightHand, positionWeight);
    animator->setIKRotation(IKGoal::RightHand, goalRotation);
    animator->setIKRotationWeight(IKGoal::RightHand, rotationWeight);
  }
  int hits = 0, swings = 0, ikPasses = 0;
  int ikFrames = 1000;
  Vec3 goal;
  Quat goalRotation;
  // Both weights start at zero, so the goals sent on each pass leave the pose alone until a test
  // raises a weight.
  float positionWeight = 0.0f, rotationWeight = 0.0f;
};

std::shared_ptr<engine::SkeletalClip> clip(std::string name, float length, bool loop = false) {
  auto c = std::make_shared<engine::SkeletalClip>();
  c->name = std::move(name);
  c->length = length;
  c->loop = loop;
  return c;
}

// Makes a transition with no exit time and no fade, so it is taken as soon as its conditions hold,
// wherever the clip stands.
engine::Transition when(std::string to, std::vector<engine::Condition> conditions) {
  return {std::move(to), false, 0.0f, 0.0f, std::move(conditions)};
}

// Idle (looping, 1 s; "Swing" at 0.5) leads to Slap, Hit or Block by parameters; Slap (1 s; "Hit"
// at 0.25 and 0.5; the right upper arm turns 0 to 90 degrees about z; the left hand reaches in from
// 0.25, fully at 0.5 and out by the end) returns at its end.
std::shared_ptr<engine::AnimatorController> duelController() {
  using engine::ConditionMode;
  auto idle = clip("idle", 1.0f, true);
  idle->events = {{0.5f, "Swing"}};
  auto slap = clip("slap", 1.0f);
  slap->events = {{0.25f, "Hit"}, {0.5f, "Hit"}};
  slap->tracks = {{HumanBone::RightUpperArm, {0.0f, 1.0f}, {{0, 0, 0}, {0, 0, 90}}}};
  slap->reach = {HumanBone::LeftHand, {0.25f, 0.5f, 1.0f}, {0.0f, 1.0f, 0.0f}};
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Duel";
  c->defaultState = "Idle";
  c->boolParameters = {{"Slap", false}, {"Guard", true}};
  c->intParameters = {{"Hits", 0}, {"Mode", 0}};
  c->states = {
      {"Idle",
       idle,
       1.0f,
       {when("Slap", {{"Slap", ConditionMode::If, 0}}), when("Hit", {{"Hits", ConditionMode::Greater, 2}}),
        when("Block", {{"Mode", ConditionMode::Equals, 1}, {"Guard", ConditionMode::IfNot, 0}})}},
      {"Slap", slap, 1.0f, {{"Idle", true, 1.0f, 0.0f, {}}}},
      {"Hit", clip("hit", 1.0f), 1.0f, {}},
      {"Block", clip("block", 1.0f), 1.0f, {}},
  };
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type is registered before the scene is built, because build adds the component and then
    // attaches a controller that looks up its operations by name.
    engine::TypeRegistry::instance().add<AnimatedFighter>();
    test::loadScene(engine, [this](engine::Scene& s) { build(s); });
  }
  // A fighter turned about y, with a right arm along its local x: upper and lower bones 1 long.
  void build(engine::Scene& s) {
    engine::GameObject& root = s.createObject("fighter");
    // The root is moved off the origin and turned, so a mix-up of local and world space would show
    // in the hand goal tests.
    root.transform().setLocalPosition({3, 0, 1});
    root.transform().setLocalRotation(Quat::euler({0, 30, 0}));
    fighter = &root.addComponent<AnimatedFighter>();
    animator = &root.addComponent<Animator>();
    upper = &s.createObject("upper", &root).transform();
    lower = &s.createObject("lower", &upper->gameObject()).transform();
    hand = &s.createObject("hand", &lower->gameObject()).transform();
    head = &s.createObject("head", &root).transform();
    upper->setLocalPosition({0, 1.5f, 0});
    lower->setLocalPosition({1, 0, 0});
    hand->setLocalPosition({1, 0, 0});
    // Set before setBone below, which takes the bone's current local rotation as its rest pose.
    head->setLocalRotation(Quat::euler({10, 0, 0}));
    animator->setBone(HumanBone::RightUpperArm, upper);
    animator->setBone(HumanBone::RightLowerArm, lower);
    animator->setBone(HumanBone::RightHand, hand);
    animator->setBone(HumanBone::Head, head);
    // Attached last: the fighter must already be on the object, or the clip events would have no
    // receiver and this call would throw.
    animator->setController(duelController());
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step(kStep);
  }
  // Returns an empty name when there is no current state, so a comparison fails instead of reading
  // through null.
  std::string state() const {
    const engine::AnimatorStateInfo info = animator->currentState();
    return info.state ? info.state->name : "";
  }

  // The member shares the namespace's name. Names such as engine::distance still resolve, because
  // lookup before :: ignores objects.
  engine::Engine engine;
  // Set by build and owned by the scene, so these are plain pointers that must not be used after
  // the scene goes.
  AnimatedFighter* fighter = nullptr;
  Animator* animator = nullptr;
  engine::Transform *upper = nullptr, *lower = nullptr, *hand = nullptr, *head = nullptr;
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(engine::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
  steps(1);
  EXPECT_EQ(state(), "Idle");
  EXPECT_FALSE(animator->getBool("Slap"));
  EXPECT_TRUE(animator->getBool("Guard"));
  EXPECT_EQ(animator->getInteger("Hits"), 0);
}

// Reading back after the write shows that a misspelt name does not create a parameter.
TEST_F(AnimatorTest, UnknownParametersReadAsZeroAndIgnoreWrites) {
  animator->setBool("Slpa", true);
  animator->setInteger("Hist", 7);
  EXPECT_FALSE(animator->getBool("Slpa"));
  EXPECT_EQ(animator->getInteger("Hist"), 0);
  steps(1);
  EXPECT_EQ(state(), "Idle");
}

struct ParameterCase {
  const char* name;
  bool slap;
  int hits;
  int mode;
  bool guard;
  const char* expected;
};

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(AnimatorConditions, TakeTheFirstTransitionWhoseConditionsAllHold) {
  const ParameterCase& c = GetParam();
  // Enters Idle with the default parameters first, so the step after the writes is the one that
  // judges them.
  steps(1);
  animator->setBool("Slap", c.slap);
  animator->setInteger("Hits", c.hits);
  animator->setInteger("Mode", c.mode);
  animator->setBool("Guard", c.guard);
  steps(1);
  EXPECT_EQ(state(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, AnimatorConditions,
    ::testing::Values(ParameterCase{"none", false, 0, 0, true, "Idle"},
                      ParameterCase{"boolIf", true, 0, 0, true, "Slap"},
                      ParameterCase{"intAtThresholdIsNotGreater", false, 2, 0, true, "Idle"},
                      ParameterCase{"intGreater", false, 3, 0, true, "Hit"},
                      ParameterCase{"firstListedWins", true, 3, 0, true, "Slap"},
                      ParameterCase{"equalsNeedsTheOtherConditionToo", false, 0, 1, true, "Idle"},
                      ParameterCase{"equalsAndIfNot", false, 0, 1, false, "Block"}),
    test::caseName);

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheClip) {
  animator->play("Slap");
  // Seven steps reach 7 * 0.125 = 0.875, just short of the exit time of 1. The eighth lands
  // exactly on it, and Idle begins at 0.
  steps(7);
  EXPECT_EQ(state(), "Slap");
  EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 0.875f);
  steps(1);
  EXPECT_EQ(state(), "Idle");
  EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextAnimationStepFromItsNormalizedTime) {
  steps(1);
  animator->play("Slap", 0.5f);
  EXPECT_TRUE(animator->isInState("Idle"));
  steps(1);
  EXPECT_TRUE(animator->isInState("Slap"));
  // The step that enters the state also advances it, so it reads 0.5 + 0.125 = 0.625 and not 0.5.
  EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 0.5f + kStep);
}

TEST_F(AnimatorTest, ReachWeightFollowsTheCurrentClipsTime) {
  steps(1);
  EXPECT_EQ(animator->reachWeight(), 0.0f);  // Idle has no reach
  animator->play("Slap", 0.375f);
  steps(1);
  EXPECT_EQ(animator->reachHand(), HumanBone::LeftHand);
  EXPECT_FLOAT_EQ(animator->reachWeight(), 1.0f);  // at 0.5
  steps(2);
  EXPECT_FLOAT_EQ(animator->reachWeight(), 0.5f);  // half way out, at 0.75
  steps(2);
  EXPECT_TRUE(animator->isInState("Idle"));
  EXPECT_EQ(animator->reachWeight(), 0.0f);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedOnceAndIgnored) {
  const test::TraceRecorder trace;
  steps(1);
  animator->play("Slpa");
  animator->play("Slpa");
  steps(2);
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(trace.textsOf("log"), std::vector<std::string>{"ANIM: no state Slpa in controller Duel"});
}

TEST_F(AnimatorTest, EventsFireOnceWhenTheirTimeIsCrossed) {
  animator->play("Slap");
  steps(1);  // 0 to 0.125
  EXPECT_EQ(fighter->hits, 0);
  steps(1);  // to 0.25: the first event lands exactly on the step's end
  EXPECT_EQ(fighter->hits, 1);
  // This step begins at 0.25, where the last one ended. The event there belongs to the earlier
  // step and must not fire again.
  steps(1);
  EXPECT_EQ(fighter->hits, 1);
  steps(5);  // past 0.5 and back to Idle
  EXPECT_EQ(fighter->hits, 2);
}

struct StartCase {
  const char* name;
  float normalizedTime;
  int hitsAfterOneStep;
};

class AnimatorEventStart : public AnimatorTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AnimatorEventStart, PlayFiresEventsFromItsStartTimeOnly) {
  animator->play("Slap", GetParam().normalizedTime);
  steps(1);
  EXPECT_EQ(fighter->hits, GetParam().hitsAfterOneStep);
}

INSTANTIATE_TEST_SUITE_P(StartTimes, AnimatorEventStart,
                         ::testing::Values(StartCase{"atTheEvent", 0.25f, 1},
                                           StartCase{"justAfterIt", 0.3f, 0},
                                           StartCase{"reachesTheNext", 0.375f, 1},
                                           StartCase{"pastBoth", 0.6f, 0}),
                         test::caseName);

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLoop) {
  steps(24);  // three seconds of Idle
  EXPECT_EQ(fighter->swings, 3);
  // Normalized time keeps counting whole loops and does not wrap to 0. The event fires at 0.5, 1.5
  // and 2.5 s.
  EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 3.0f);
}

// Records which receiver took each "Hit", to see the order.
class HitLog : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HitLog)
 public:
  static void describe(engine::TypeBuilder<HitLog>& t) {
    t.operation("Hit", &HitLog::Hit).operation("Swing", &HitLog::Swing);
  }
  // The pointer is not checked, so order must be set before a "Hit" can arrive.
  void Hit() { order->push_back(label); }
  void Swing() {}
  std::vector<std::string>* order = nullptr;
  std::string label;
};

// Bound when the controller is attached: every behaviour then on the object that has the
// operation, in component order; one added later is not among them.
TEST_F(AnimatorTest, EventsReachTheReceiversOnTheObjectWhenTheControllerWasAttached) {
  engine::TypeRegistry::instance().add<HitLog>();
  std::vector<std::string> order;
  engine::GameObject& root = animator->gameObject();
  for (const char* label : {"second", "third"}) {
    auto& log = root.addComponent<HitLog>();
    log.order = &order;
    log.label = label;
  }
  // The fixture attached its controller before these logs existed, so it is attached again to bind
  // them.
  animator->setController(duelController());
  // The order pointer is set here too, so a wrongly bound log would show up as an extra entry in
  // the list.
  root.addComponent<HitLog>().order = &order;  // too late to be bound
  animator->play("Slap");
  steps(2);  // to the first hit at 0.25
  EXPECT_EQ(fighter->hits, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "third"}));
}

TEST(AnimatorEvents, AMisspeltEventFailsWhenTheControllerIsAttached) {
  engine::TypeRegistry::instance().add<AnimatedFighter>();
  engine::Engine engine;
  test::loadScene(engine, [](engine::Scene& s) {
    auto controller = duelController();
    auto slap = std::make_shared<engine::SkeletalClip>(*controller->states[1].clip);
    slap->events[1].operation = "Hitt";
    controller->states[1].clip = slap;
    engine::GameObject& object = s.createObject("fighter");
    object.addComponent<AnimatedFighter>();
    auto& animator = object.addComponent<Animator>();
    try {
      animator.setController(controller);
      // Reached only if setController returns without throwing, which would otherwise pass
      // unnoticed.
      ADD_FAILURE() << "attached";
    } catch (const engine::AnimationError& e) {
      EXPECT_STREQ(e.what(), "ANIM: clip slap of controller Duel: event Hitt has no receiver on fighter");
    }
    // A failed attach leaves the animator without a controller, as it was before the call.
    EXPECT_EQ(animator.controller(), nullptr);
  });
}

TEST_F(AnimatorTest, PoseIsRestRotationTimesTheSampledEuler) {
  const Quat rest = Quat::euler({0, 40, 0});
  upper->setLocalRotation(rest);
  // Bound again so that the new rotation becomes the rest pose. The turns about y and z do not
  // commute, so multiplying in the wrong order would miss the expected result.
  animator->setBone(HumanBone::RightUpperArm, upper);
  animator->play("Slap", 0.5f - kStep);
  steps(1);
  EXPECT_LT(engine::angleBetween(upper->localRotation(), rest * Quat::euler({0, 0, 45})), 0.1f);
}

// A held angle gives the same rotation frame after frame, until the bone's rest pose is taken anew.
TEST_F(AnimatorTest, AHeldKeyFollowsTheRestPoseTheBoneWasLastSetWith) {
  auto controller = duelController();
  auto held = clip("held", 1.0f, true);
  held->tracks = {{HumanBone::RightUpperArm, {0.0f}, {{0, 0, 30}}}};
  controller->states[0].clip = held;
  animator->setController(controller);
  steps(2);
  EXPECT_LT(engine::angleBetween(upper->localRotation(), Quat::euler({0, 0, 30})), 0.1f);

  const Quat rest = Quat::euler({0, 40, 0});
  upper->setLocalRotation(rest);
  animator->setBone(HumanBone::RightUpperArm, upper);
  steps(1);
  EXPECT_LT(engine::angleBetween(upper->localRotation(), rest * Quat::euler({0, 0, 30})), 0.1f);
}

TEST_F(AnimatorTest, BonesWithoutATrackGoBackToRest) {
  // Idle has no tracks, so the step overwrites this turn with the 10 degrees the head had when it
  // was bound.
  head->setLocalRotation(Quat::euler({0, 0, 60}));
  steps(1);
  EXPECT_LT(engine::angleBetween(head->localRotation(), Quat::euler({10, 0, 0})), 0.1f);
}

TEST_F(AnimatorTest, TransitionCrossFadesFromTheOldPose) {
  auto controller = duelController();
  controller->states[1].transitions[0].duration = 0.5f;
  animator->setController(controller);
  animator->play("Slap", 0.875f);
  steps(1);  // reaches the exit time: the arm still shows the slap's end, 90 degrees
  ASSERT_EQ(state(), "Idle");
  EXPECT_LT(engine::angleBetween(upper->localRotation(), Quat::euler({0, 0, 90})), 0.1f);
  // Two steps are 0.25 s of a 0.5 s fade, so the arm is halfway from 90 degrees to rest, at 45.
  // Two more finish it.
  steps(2);  // half the fade towards Idle's rest pose
  EXPECT_LT(engine::angleBetween(upper->localRotation(), Quat::euler({0, 0, 45})), 0.1f);
  steps(2);
  EXPECT_LT(engine::angleBetween(upper->localRotation(), Quat::identity()), 0.1f);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesTheBonesAlone) {
  steps(1);
  animator->setEnabled(false);
  head->setLocalRotation(Quat::euler({0, 0, 60}));
  steps(2);
  EXPECT_LT(engine::angleBetween(head->localRotation(), Quat::euler({0, 0, 60})), 0.1f);
}

TEST_F(AnimatorTest, EnablingStartsOverInTheDefaultStateDroppingAPendingPlay) {
  // Leaves the default state first, so that ending in Idle proves a restart. The changed Guard and
  // the pending "Hit" must both be lost as well.
  animator->play("Slap");
  steps(2);
  animator->setBool("Guard", false);
  animator->play("Hit");
  animator->setEnabled(false);
  steps(1);
  animator->setEnabled(true);
  steps(1);
  EXPECT_EQ(state(), "Idle");
  EXPECT_TRUE(animator->getBool("Guard"));
}

TEST_F(AnimatorTest, ReachableGoalPutsTheHandOnIt) {
  // The goal is about 1.35 from the shoulder, within the arm's reach of 2, so the elbow has to
  // bend. The bone length is checked too: the solver may turn bones but not stretch them.
  fighter->goal = upper->position() + Vec3{0.8f, -0.9f, 0.6f};
  fighter->positionWeight = 1.0f;
  steps(1);
  expectNear(hand->position(), fighter->goal);
  EXPECT_NEAR(engine::distance(upper->position(), lower->position()), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, ZeroWeightLeavesTheAnimatedPose) {
  steps(1);
  const Vec3 animated = hand->position();
  fighter->goal = upper->position() + Vec3{0.8f, -0.9f, 0.6f};
  fighter->goalRotation = Quat::euler({0, 0, 80});
  steps(1);
  expectNear(hand->position(), animated, 1e-5f);
}

TEST_F(AnimatorTest, OutOfReachGoalStraightensTheArmTowardsIt) {
  const Vec3 direction = engine::normalized(Vec3{1, 2, -2});
  fighter->goal = upper->position() + direction * 10.0f;
  fighter->positionWeight = 1.0f;
  steps(1);
  // The goal is 10 away but the two bones span only 2, so the hand stops at 2 and the elbow at 1
  // on the same line.
  expectNear(hand->position(), upper->position() + direction * 2.0f);
  expectNear(lower->position(), upper->position() + direction * 1.0f);
}

TEST_F(AnimatorTest, HalfWeightBlendsTheChainPartWay) {
  steps(1);
  const Vec3 animated = hand->position();
  fighter->goal = upper->position() + Vec3{0, 0, 2};
  fighter->positionWeight = 0.5f;
  steps(1);
  const float toGoal = engine::distance(hand->position(), fighter->goal);
  // Only bounds are checked: the hand moves closer than the animated pose but does not arrive, so
  // the exact blend stays free.
  EXPECT_GT(toGoal, 0.1f);
  EXPECT_LT(toGoal, engine::distance(animated, fighter->goal));
}

TEST_F(AnimatorTest, RotationWeightTurnsTheHandToTheGoal) {
  fighter->goal = upper->position() + Vec3{0.8f, -0.9f, 0.6f};
  fighter->goalRotation = Quat::euler({20, 70, 10});
  fighter->positionWeight = 1.0f;
  fighter->rotationWeight = 1.0f;
  steps(1);
  EXPECT_LT(engine::angleBetween(hand->rotation(), fighter->goalRotation), 0.05f);
}

TEST_F(AnimatorTest, GoalsHoldForOnePassOnly) {
  steps(1);
  const Vec3 animated = hand->position();
  // Allows exactly one more pass to set goals. The pass after that sets none, and the arm must
  // return to its animated pose.
  fighter->ikFrames = fighter->ikPasses + 1;
  fighter->goal = upper->position() + Vec3{0, -1, 1};
  fighter->positionWeight = 1.0f;
  steps(1);
  expectNear(hand->position(), fighter->goal);
  steps(1);
  expectNear(hand->position(), animated, 1e-5f);
}

TEST_F(AnimatorTest, IKPassSkipsDisabledBehaviours) {
  steps(1);
  const int passes = fighter->ikPasses;
  fighter->setEnabled(false);
  steps(2);
  EXPECT_EQ(fighter->ikPasses, passes);
}

TEST(AnimatorController, MissingDefaultStateIsAConfigurationError) {
  engine::Engine engine;
  test::loadScene(engine, [](engine::Scene& s) {
    auto controller = duelController();
    controller->defaultState = "Idel";
    // This object has no event receivers either, so the expected message also shows that the
    // default state is checked first.
    auto& animator = s.createObject("fighter").addComponent<Animator>();
    try {
      animator.setController(controller);
      ADD_FAILURE() << "no error";
    } catch (const engine::AnimationError& e) {
      EXPECT_STREQ(e.what(), "ANIM: controller Duel: no default state \"Idel\"");
    }
  });
}

}  // namespace
