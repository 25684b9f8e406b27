// The window's replay of a duel's deciding slap: the kept draw lists blend smoothly between their
// frames, the replay starts once the knock-out's fall is recorded and the duel is decided, runs at
// 0.3x over the moments round the hit, plays once a duel, ends at a press that no button hears,
// and never plays under reduced motion or where nobody watches. Pure bookkeeping, but for the
// press, which goes through SDL's events in a hidden window.
#include "app/KnockoutReplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "platform/ReplayCue.h"
#include "platform/sdl/PoseRecording.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/Window.h"
#include "support/TestScene.h"
#include "window/GlWindowProbe.h"

namespace {

using app::KnockoutReplay;
using engine::Vec3;
using platform::sdl::Mat4;
using platform::sdl::MeshKind;
using platform::sdl::PosedPicture;
using platform::sdl::PoseRecording;
using platform::sdl::SolidDraw;
using State = KnockoutReplay::State;

SolidDraw solid(MeshKind mesh, Vec3 at, float turnDegrees = 0.0f, float size = 1.0f) {
  return {mesh, Mat4::place(at, engine::Quat::axisAngle(Vec3::up(), turnDegrees), Vec3::one() * size),
          engine::Color::white(), at};
}

void keep(PoseRecording& recording, double time, std::vector<SolidDraw> solids,
          std::vector<platform::sdl::SkinDraw> skins = {}) {
  recording.record(time, solids, skins, {}, engine::Color::white());
}

// A body of two joints: the first stands at `at`, the second swings `swing` metres along x.
platform::sdl::SkinDraw body(const std::shared_ptr<engine::SkinnedModel>& model, Vec3 at, float swing,
                             engine::Color shirt) {
  platform::sdl::SkinDraw draw;
  draw.model = model;
  draw.centre = at;
  draw.joints[0] = Mat4::translation(at);
  draw.joints[1] = Mat4::translation(at + Vec3{swing, 0, 0});
  draw.palette.fill(shirt);
  return draw;
}

TEST(PoseRecording, PlacesEveryShapeBetweenTheFramesAroundTheTimeAsked) {
  PoseRecording recording;
  // A hand sweeping 0.3 m and turning 60 degrees a frame, a body standing, and in the second frame
  // a spark that was not there before.
  keep(recording, 1.0, {solid(MeshKind::Sphere, {0, 1, 0}, 0.0f, 0.2f), solid(MeshKind::Box, {0, 0, 1})});
  keep(recording, 1.1,
       {solid(MeshKind::Sphere, {0.3f, 1, 0}, 60.0f, 0.2f), solid(MeshKind::Box, {0, 0, 1}),
        solid(MeshKind::Sphere, {2, 2, 2})});
  struct Case {
    double time;
    float handX;
    std::size_t shapes;  // the nearer frame's
  };
  PosedPicture picture;
  for (const Case& c : {Case{0.5, 0.0f, 2}, Case{1.0, 0.0f, 2}, Case{1.025, 0.075f, 2}, Case{1.07, 0.21f, 3},
                        Case{1.1, 0.3f, 3}, Case{9.0, 0.3f, 3}}) {
    recording.sample(c.time, picture);
    ASSERT_EQ(picture.solids.size(), c.shapes) << "at " << c.time;
    EXPECT_NEAR(picture.solids[0].model.column(3).x, c.handX, 1e-4f) << "at " << c.time;
    // A turning shape keeps its size on the way.
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(engine::length(picture.solids[0].model.column(axis)), 0.2f, 1e-4f) << "at " << c.time;
    EXPECT_NEAR(picture.solids[1].model.column(3).z, 1.0f, 1e-5f);
  }
  recording.sample(1.05, picture);
  const Vec3 halfTurned = picture.solids[0].model.column(0);
  EXPECT_NEAR(std::atan2(-halfTurned.z, halfTurned.x) * engine::kRadToDeg, 30.0f, 2.0f);
}

// A fighter's shadow under the hips as the ragdoll drops: the replay shows the nearer frame's, so
// the shadows go where the bodies fall and never linger where they stood.
TEST(PoseRecording, KeepsEachFramesContactShadowsAndShowsTheNearerFramesOnes) {
  PoseRecording recording;
  const platform::sdl::ShadowDraw standing{.centre = {0, 0, 0}}, fallen{.centre = {0.8f, 0, 0}};
  recording.record(1.0, {}, {}, {}, engine::Color::white(), std::vector{standing});
  recording.record(1.1, {}, {}, {}, engine::Color::white(), std::vector{fallen, standing});
  PosedPicture picture;
  for (const double time : {0.5, 1.04, 1.06, 9.0}) {
    recording.sample(time, picture);
    const bool later = time > 1.05;
    ASSERT_EQ(picture.shadows.size(), later ? 2u : 1u) << "at " << time;
    EXPECT_FLOAT_EQ(picture.shadows[0].centre.x, later ? 0.8f : 0.0f) << "at " << time;
  }
  recording.clear();
  recording.sample(1.0, picture);
  EXPECT_TRUE(picture.shadows.empty());
}

TEST(PoseRecording, BlendsEachBodysJointsAndColoursAndNotAnotherBody) {
  auto model = std::make_shared<engine::SkinnedModel>();
  model->joints = {"Hips", "RightHand"};
  auto other = std::make_shared<engine::SkinnedModel>(*model);
  const engine::Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
  PoseRecording recording;
  // Body 0 swings its hand and reddens; body 1 is another model in the next frame.
  keep(recording, 1.0, {}, {body(model, {0, 1, 0}, 0.0f, black), body(model, {2, 1, 0}, 0.0f, black)});
  keep(recording, 1.1, {}, {body(model, {0, 1, 0}, 0.4f, red), body(other, {2, 1, 0}, 0.4f, red)});
  PosedPicture picture;
  recording.sample(1.075, picture);
  ASSERT_EQ(picture.skins.size(), 2u);
  EXPECT_NEAR(picture.skins[0].joints[1].column(3).x, 0.3f, 1e-4f);
  EXPECT_NEAR(picture.skins[0].joints[0].column(3).y, 1.0f, 1e-5f);
  EXPECT_NEAR(picture.skins[0].palette[3].r, 0.75f, 1e-4f);
  EXPECT_EQ(picture.skins[1].model, other) << "the nearer frame's body";
  EXPECT_NEAR(picture.skins[1].joints[1].column(3).x, 2.4f, 1e-5f) << "not blended with another model";
  EXPECT_EQ(picture.skins[1].palette[3], red);
}

TEST(PoseRecording, BlendsOnlyTheSameShapeAndKeepsTheLatestTwoSeconds) {
  PoseRecording recording;
  // The shape at index 0 changes kind, the one at index 1 jumps across the room: neither is itself.
  keep(recording, 0.0, {solid(MeshKind::Box, {0, 0, 0}), solid(MeshKind::Box, {0, 0, 0})});
  keep(recording, 1.0, {solid(MeshKind::Sphere, {0.1f, 0, 0}), solid(MeshKind::Box, {3, 0, 0})});
  PosedPicture picture;
  recording.sample(0.4, picture);
  EXPECT_EQ(picture.solids[0].mesh, MeshKind::Box);
  EXPECT_EQ(picture.solids[0].model.column(3).x, 0.0f);
  EXPECT_EQ(picture.solids[1].model.column(3).x, 0.0f);
  recording.sample(0.6, picture);
  EXPECT_EQ(picture.solids[0].mesh, MeshKind::Sphere);
  EXPECT_EQ(picture.solids[1].model.column(3).x, 3.0f);

  // The same time again is the same frame, newer; an earlier one starts again.
  keep(recording, 1.0, {solid(MeshKind::Box, {5, 0, 0})});
  EXPECT_EQ(recording.size(), 2u);
  recording.sample(1.0, picture);
  EXPECT_EQ(picture.solids[0].model.column(3).x, 5.0f);
  keep(recording, 0.5, {solid(MeshKind::Box, {0, 0, 0})});
  EXPECT_EQ(recording.size(), 1u);

  recording.clear();
  for (std::size_t i = 0; i < PoseRecording::kFrames + 10; ++i)
    keep(recording, static_cast<double>(i) / 60.0, {solid(MeshKind::Box, {static_cast<float>(i), 0, 0})});
  EXPECT_EQ(recording.size(), PoseRecording::kFrames);
  EXPECT_DOUBLE_EQ(recording.earliest(), 10.0 / 60.0);
  EXPECT_GT(recording.latest() - recording.earliest(), 2.0) << "about two seconds kept at 60 a second";
}

// A stand-in duel: one shape that moves a metre a second along x, the game clock stepped by hand.
class ReplayTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::replayCue().take();
    test::loadScene(engine_, [this](engine::Scene& scene) {
      mover_ = &scene.createObject("Mover");
      mover_->addComponent<engine::ShapeRenderer>().add({});
    });
  }
  void TearDown() override {
    platform::presentationSettings().reducedMotion = false;
    platform::replayCue().take();
  }
  const engine::Scene* scene() { return engine_.scene(); }
  // Game time runs on in steps of 1/60 s up to `until`, the wall clock with it.
  void runTo(KnockoutReplay& replay, double until) {
    while (time_ + 1e-9 < until) {
      time_ += 1.0 / 60.0;
      mover_->transform().setPosition({static_cast<float>(time_), 0, 0});
      replay.afterSteps(scene(), time_, time_);
    }
  }
  void knockOut() {
    platform::replayCue().knockedOut({.hit = {0, 1.5f, 1}, .loser = {0, 0, 1}, .winner = {0, 0, -1}});
  }

  engine::Engine engine_;
  engine::GameObject* mover_ = nullptr;
  double time_ = 0.0;
};

TEST_F(ReplayTiming, PlaysTheMomentsRoundTheHitAtASlowSpeedOnceTheFallIsInAndTheDuelIsDecided) {
  KnockoutReplay replay(true);
  platform::replayCue().duelStarted();
  runTo(replay, 3.0);
  EXPECT_EQ(replay.state(), State::Recording);
  knockOut();
  platform::replayCue().decided();
  runTo(replay, 3.0 + 1.0 / 60.0);
  const double hit = time_;
  EXPECT_EQ(replay.state(), State::AfterHit);
  runTo(replay, hit + KnockoutReplay::kAfterHit - 0.02);
  EXPECT_EQ(replay.state(), State::AfterHit) << "the fall is still being recorded";
  runTo(replay, hit + KnockoutReplay::kAfterHit + 0.01);
  ASSERT_EQ(replay.state(), State::Playing);
  const double start = time_;  // the wall clock of the stand-in runs with the game's
  EXPECT_NEAR(replay.clipFrom(), hit - KnockoutReplay::kBeforeHit, 1e-9);
  EXPECT_NEAR(replay.clipTo(), hit + KnockoutReplay::kAfterHit, 1.0 / 60.0);
  EXPECT_NEAR(replay.wallSeconds(), (replay.clipTo() - replay.clipFrom()) / 0.3, 1e-9);

  // Each wall second shows 0.3 s of the game, smoothly: the mover between its recorded places.
  for (const double wall : {0.0, 0.01, 1.0, 2.5, 3.0}) {
    const double shown = replay.clipFrom() + wall * KnockoutReplay::kSpeed;
    EXPECT_NEAR(replay.shownAt(start + wall), shown, 1e-9);
    ASSERT_TRUE(replay.showing(start + wall));
    EXPECT_NEAR(replay.picture(start + wall).solids.at(0).model.column(3).x, shown, 1e-4) << wall;
  }
  EXPECT_TRUE(replay.showing(start + replay.wallSeconds() - 0.01));
  EXPECT_FALSE(replay.showing(start + replay.wallSeconds()));
  EXPECT_EQ(replay.state(), State::Done);

  // Once a duel: a knock-out after it is not replayed, the next duel's is.
  knockOut();
  platform::replayCue().decided();
  runTo(replay, time_ + 2.0);
  EXPECT_EQ(replay.state(), State::Done);
  platform::replayCue().duelStarted();
  runTo(replay, time_ + 2.0);
  knockOut();
  platform::replayCue().decided();
  runTo(replay, time_ + 1.0);
  EXPECT_EQ(replay.state(), State::Playing);
}

TEST_F(ReplayTiming, AKnockOutUndoneIsNotTheDecidingOneAndADecisionLaterReplaysTheFallThatStands) {
  KnockoutReplay replay(true);
  platform::replayCue().duelStarted();
  runTo(replay, 2.0);
  knockOut();  // the player goes down; a revive is on offer, so nothing is decided
  runTo(replay, 4.0);
  EXPECT_EQ(replay.state(), State::Waiting);
  platform::replayCue().revived();
  runTo(replay, 6.0);
  EXPECT_EQ(replay.state(), State::Recording);
  knockOut();
  runTo(replay, 6.0 + 1.0 / 60.0);
  const double hit = time_;
  runTo(replay, 9.0);
  EXPECT_EQ(replay.state(), State::Waiting) << "recorded, waiting for the decision";
  platform::replayCue().decided();  // the revive declined, long after the fall
  runTo(replay, 9.0 + 1.0 / 60.0);
  ASSERT_EQ(replay.state(), State::Playing);
  EXPECT_NEAR(replay.clipFrom(), hit - KnockoutReplay::kBeforeHit, 1e-9);
  EXPECT_NEAR(replay.picture(time_).solids.at(0).model.column(3).x, hit - KnockoutReplay::kBeforeHit, 1e-4);
}

TEST_F(ReplayTiming, NeverPlaysUnderReducedMotionNorWhereNobodyWatchesNorOutsideADuel) {
  struct Case {
    const char* name;
    bool mayPlay;
    bool reducedMotion;
    bool duel;
  };
  for (const Case& c : {Case{"reduced motion", true, true, true}, Case{"the autoplayer", false, false, true},
                        Case{"no duel", true, false, false}, Case{"a player's duel", true, false, true}}) {
    platform::presentationSettings().reducedMotion = c.reducedMotion;
    KnockoutReplay replay(c.mayPlay);
    if (c.duel) platform::replayCue().duelStarted();
    runTo(replay, time_ + 2.0);
    knockOut();
    platform::replayCue().decided();
    runTo(replay, time_ + 1.0);
    const bool played = replay.state() == State::Playing;
    EXPECT_EQ(played, c.mayPlay && !c.reducedMotion && c.duel) << c.name;
    EXPECT_EQ(replay.showing(time_), played) << c.name;
  }
}

bool widgetHeard = false;

class ReplayProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ReplayProbe)
 public:
  void Down() { widgetHeard = true; }
  void Up() { widgetHeard = true; }
  static void describe(engine::TypeBuilder<ReplayProbe>& type) {
    type.operation("Down", &ReplayProbe::Down).operation("Up", &ReplayProbe::Up);
  }
};

// A button covering the whole canvas; the replay shows over it.
TEST_F(ReplayTiming, APressSkipsItAndNoButtonHearsThePressOrItsRelease) {
  if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    platform::sdl::Window window(platform::sdl::WindowOptions{.width = 640, .height = 360, .hidden = true});
    engine::TypeRegistry::instance().add<ReplayProbe>();
    test::loadScene(engine_, [this](engine::Scene& scene) {
      mover_ = &scene.createObject("Mover");
      mover_->addComponent<engine::ShapeRenderer>().add({});
      engine::GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<engine::Canvas>();
      auto& probe = scene.createObject("probe").addComponent<ReplayProbe>();
      auto& events = scene.createObject("Everywhere", &canvas).addComponent<engine::PointerEvents>();
      events.width = 1920.0f;
      events.height = 1080.0f;
      events.onPointerDown.emplace_back(probe, "Down");
      events.onPointerUp.emplace_back(probe, "Up");
    });
    engine_.settle();
    platform::sdl::SdlInput input(window, engine_.scenes(), nullptr);
    const auto send = [&](KnockoutReplay& replay, Uint32 type, SDL_Keycode key = SDLK_SPACE) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = 320;
      event.button.y = 180;
      if (type == SDL_KEYDOWN) {
        event = {};
        event.type = type;
        event.key.keysym.sym = key;
      }
      platform::sdl::InputOutcome outcome;
      if (!replay.takes(event)) input.handle(event, outcome);
    };
    struct Case {
      const char* name;
      Uint32 press;
      SDL_Keycode key;
      bool skips;
    };
    for (const Case& c : {Case{"a click", SDL_MOUSEBUTTONDOWN, SDLK_SPACE, true},
                          Case{"a key", SDL_KEYDOWN, SDLK_ESCAPE, true},
                          Case{"the frame-time key", SDL_KEYDOWN, SDLK_F3, false}}) {
      KnockoutReplay replay(true);
      platform::replayCue().duelStarted();
      runTo(replay, time_ + 2.0);
      knockOut();
      platform::replayCue().decided();
      runTo(replay, time_ + 1.0);
      ASSERT_TRUE(replay.showing(time_)) << c.name;
      widgetHeard = false;
      engine::Input::reset();
      send(replay, c.press, c.key);
      send(replay, SDL_MOUSEBUTTONUP);
      EXPECT_EQ(replay.showing(time_), !c.skips) << c.name;
      EXPECT_FALSE(widgetHeard) << c.name << " reached the game";
      engine::Input::beginFrame();
      EXPECT_FALSE(engine::Input::backKeyDown()) << c.name << " reached the game as its back key";
    }
    // With the replay over, a click is the game's again.
    KnockoutReplay idle(true);
    send(idle, SDL_MOUSEBUTTONDOWN);
    send(idle, SDL_MOUSEBUTTONUP);
    EXPECT_TRUE(widgetHeard);
  }
  SDL_Quit();
}

TEST(ReplayCamera, FramesBothFightersAndTheHitBetweenTheBarsFromAcrossTheDuelsOwnView) {
  const platform::ReplayCue::KnockOut knockOuts[] = {
      {.hit = {0.05f, 1.55f, 1.0f}, .loser = {0, 0, 1.0f}, .winner = {0, 0, -1.0f}},    // the opponent falls
      {.hit = {-0.1f, 1.5f, -1.0f}, .loser = {0, 0, -1.0f}, .winner = {0, 0, 1.0f}},    // the player does
      {.hit = {0.0f, 1.7f, 1.05f}, .loser = {0, 0, 1.05f}, .winner = {0, 0, -1.05f}}};  // taller ones
  const platform::sdl::CameraView live = platform::sdl::defaultCamera();
  for (const auto& k : knockOuts) {
    for (const float through : {0.0f, 0.5f, 1.0f}) {
      const platform::sdl::CameraView camera = KnockoutReplay::cameraFor(k, through);
      EXPECT_LT(camera.eye.x * live.eye.x, 0.0f) << "on the other side of the table from the duel's view";
      EXPECT_LT(camera.eye.y, k.hit.y) << "looking up at the faces";
      const Mat4 toScreen = camera.projection(16.0f / 9.0f) * camera.view();
      // Heads and feet of both, and the hit, inside the picture and clear of the black bars
      // (92 of 1080 reference pixels, 0.83 of the half height).
      for (const Vec3 p :
           {k.hit, k.winner + Vec3{0, 1.6f, 0}, k.loser + Vec3{0, 1.6f, 0}, k.winner + Vec3{0, 0.9f, 0}}) {
        const Vec3 ndc = toScreen.transformPoint(p);
        EXPECT_LT(std::fabs(ndc.x), 0.9f) << "x of " << p.x << "," << p.y << "," << p.z;
        EXPECT_LT(std::fabs(ndc.y), 0.8f) << "y of " << p.x << "," << p.y << "," << p.z;
      }
    }
  }
}

}  // namespace
