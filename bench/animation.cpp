// Animation frames: characters posed by a looping clip on every bone with both hands on IK goals,
// and clip players sweeping widgets.
#include "engine/Animation.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace {

using engine::HumanBone;

// Holds both hands at fixed points beside the character's root, so each frame pays for IK on top
// of the clip. It needs an Animator on the same object, since the lookup result is used unchecked.
class HandsOnTable : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HandsOnTable)
 public:
  // The goals are the root's position plus an offset, 0.4 to either side, 1.0 up and 0.5 forward,
  // so a root at the origin reaches for (0.4, 1, 0.5) and (-0.4, 1, 0.5).
  void onAnimatorIK(int) override {
    auto* animator = gameObject().getComponent<engine::Animator>();
    animator->setIKPosition(engine::IKGoal::RightHand,
                            transform().position() + engine::Vec3{0.4f, 1.0f, 0.5f});
    animator->setIKPositionWeight(engine::IKGoal::RightHand, 1.0f);
    animator->setIKPosition(engine::IKGoal::LeftHand,
                            transform().position() + engine::Vec3{-0.4f, 1.0f, 0.5f});
    animator->setIKPositionWeight(engine::IKGoal::LeftHand, 1.0f);
    animator->setIKRotationWeight(engine::IKGoal::LeftHand, 0.5f);
  }
};

// Builds one state playing a two-second clip with a track for every HumanBone. The result is const
// and shared, so a hundred characters read the same keys.
std::shared_ptr<const engine::AnimatorController> everyBoneController() {
  auto clip = std::make_shared<engine::SkeletalClip>();
  clip->name = "idle";
  clip->length = 2.0f;
  clip->loop = true;
  for (int b = 0; b < static_cast<int>(HumanBone::Count); ++b) {
    // Five key times pair with five values. The first and last values are equal, so the pose does
    // not jump when the loop wraps after 120 frames of 1/60 s.
    clip->tracks.push_back({static_cast<HumanBone>(b),
                            {0.0f, 0.5f, 1.0f, 1.5f, 2.0f},
                            {{0, 0, 0}, {10, 5, 0}, {0, 10, 5}, {-5, 0, 10}, {0, 0, 0}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Bench";
  controller->defaultState = "Idle";
  // The state's name must match defaultState, "Idle"; the clip is attached by pointer, so its own
  // lower-case name plays no part here.
  controller->states = {{"Idle", clip, 1.0f, {}}};
  return controller;
}

// Bone parent and offset from it, in HumanBone order.
struct BoneLayout {
  int parent;  // -1: the character's root
  engine::Vec3 offset;
};
// A parent's index must be lower than its child's, because buildCharacter looks parents up among
// the bones already made. Heights add up along a chain: bone 13 hangs from 12, 11 and 0, at 1.0 -
// 0.1 - 0.45 - 0.45 = 0, level with the root.
constexpr BoneLayout kLayout[] = {{-1, {0, 1.0f, 0}},   {0, {0, 0.2f, 0}},    {1, {0, 0.2f, 0}},
                                  {2, {0, 0.2f, 0}},    {3, {0, 0.1f, 0}},    {2, {-0.2f, 0.15f, 0}},
                                  {5, {-0.3f, 0, 0}},   {6, {-0.25f, 0, 0}},  {2, {0.2f, 0.15f, 0}},
                                  {8, {0.3f, 0, 0}},    {9, {0.25f, 0, 0}},   {0, {-0.1f, -0.1f, 0}},
                                  {11, {0, -0.45f, 0}}, {12, {0, -0.45f, 0}}, {0, {0.1f, -0.1f, 0}},
                                  {14, {0, -0.45f, 0}}, {15, {0, -0.45f, 0}}};

void buildCharacter(engine::Scene& s, const std::shared_ptr<const engine::AnimatorController>& controller) {
  engine::GameObject& root = s.createObject("character");
  root.addComponent<HandsOnTable>();
  auto& animator = root.addComponent<engine::Animator>();
  engine::GameObject* bones[std::size(kLayout)] = {};
  for (std::size_t b = 0; b < std::size(kLayout); ++b) {
    // An entry whose parent came later in the table would read a null pointer here and lose its
    // place in the hierarchy.
    engine::GameObject* parent = kLayout[b].parent < 0 ? &root : bones[kLayout[b].parent];
    bones[b] = &s.createObject(std::string(engine::boneName(static_cast<HumanBone>(b))), parent);
    bones[b]->transform().setLocalPosition(kLayout[b].offset);
    animator.setBone(static_cast<HumanBone>(b), &bones[b]->transform());
  }
  animator.setController(controller);
}

// Loads a scene filled by build, then times whole engine steps. Google Benchmark may call the
// benchmark several times with different iteration counts, and each call gets a fresh engine.
template <class Build>
void runFrames(benchmark::State& state, Build build) {
  engine::Engine engine;
  engine.scenes().setSceneList({{"Bench", [&build](engine::Scene& s) -> engine::SceneBuild {
                                   build(s);
                                   co_return;
                                 }}});
  engine.scenes().loadScene("Bench");
  engine.step(1.0f / 60.0f);  // starts
  // Read after the load and the first step, so building and starting the scene do not count as
  // frame allocations.
  const long before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0f / 60.0f);
  // Must follow the loop, when iterations() is the number of frames run: 500 allocations over 1000
  // frames give 0.5.
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_CharactersPosedWithHandIK(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const auto controller = everyBoneController();
  runFrames(state, [&](engine::Scene& s) {
    for (int i = 0; i < count; ++i) buildCharacter(s, controller);
  });
  state.counters["characters"] = static_cast<double>(count);
}
// Two characters against a hundred show whether the frame time grows in step with their number.
BENCHMARK(BM_CharactersPosedWithHandIK)->Arg(2)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ClipPlayersSweeping(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  auto clip = std::make_shared<engine::PropertyClip>();
  clip->name = "Accuracy";
  // The curves end after one second, or 60 frames, so the clip has to keep wrapping for later
  // frames to have work.
  clip->wrap = engine::WrapMode::PingPong;
  // Both curves address the child by name, so "Cursor" must match the object created below, and
  // the alpha curve needs the Image on it.
  clip->curves = {{"Cursor", engine::ClipProperty::PositionX, {{0.0f, -200.0f}, {1.0f, 200.0f}}},
                  {"Cursor", engine::ClipProperty::ColorAlpha, {{0.0f, 0.5f}, {1.0f, 1.0f}}}};
  runFrames(state, [&](engine::Scene& s) {
    for (int i = 0; i < count; ++i) {
      engine::GameObject& meter = s.createObject("meter");
      s.createObject("Cursor", &meter).addComponent<engine::Image>();
      auto& player = meter.addComponent<engine::ClipPlayer>();
      player.addClip(clip);
      player.play("Accuracy");
    }
  });
}
BENCHMARK(BM_ClipPlayersSweeping)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
