#include "scenes/sandbox/SandboxScene.h"

#include "duel/ActiveRagdollController.h"
#include "duel/BlastScript.h"
#include "duel/ParticalsCollion.h"
#include "duel/RagDoll.h"
#include "duel/RangdollController.h"
#include "duel/RectRotationScript.h"
#include "duel/poses.h"
#include "engine/AnimationAssets.h"
#include "engine/Physics.h"
#include "engine/ui/Widget.h"
#include "scenes/kit/Assets.h"
#include "scenes/kit/HumanoidKit.h"
#include "scenes/kit/SoundKit.h"

namespace scenes {
namespace {

void buildFloor(engine::Scene& scene) {
  engine::GameObject& floor = scene.createObject("Floor");
  floor.transform().setLocalPosition({0, -0.5f, 0});
  auto& collider = floor.addComponent<engine::Collider>();
  collider.halfExtents = {10, 0.5f, 10};
}

void buildFighter(engine::Scene& scene) {
  Humanoid fighter = buildHumanoid(scene, "Fighter");
  fighter.animator->setController(
      engine::AnimationAssets::shared().loadController(assetPath("animation/sandbox.json")));
  fighter.root->addComponent<RangdollController>();
  fighter.root->addComponent<poses>();
  fighter.root->addComponent<ActiveRagdollController>().animator = fighter.animator;
}

void buildDummy(engine::Scene& scene) {
  Humanoid dummy = buildHumanoid(scene, "Dummy");
  dummy.root->transform().setLocalPosition({1.5f, 0, 0});
  dummy.root->addComponent<RangdollController>();
  dummy.root->addComponent<RagDoll>();
}

void buildEffects(engine::Scene& scene) {
  engine::GameObject& sparks = scene.createObject("Sparks");
  sparks.transform().setLocalPosition({0, 1.6f, 0.5f});
  auto& trigger = sparks.addComponent<engine::Collider>();
  trigger.isTrigger = true;
  sparks.addComponent<ParticalsCollion>();
  scene.createObject("Blast").addComponent<BlastScript>();
}

void buildCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  engine::GameObject& spinner = scene.createObject("Spinner", &canvas);
  spinner.transform().setLocalPosition({820, 400, 0});
  spinner.addComponent<engine::Image>();
  spinner.addComponent<RectRotationScript>().rotationSpeed = 2.0f;
}

}  // namespace

engine::SceneBuild buildSandbox(engine::Scene& scene) {
  buildFloor(scene);
  buildSoundManager(scene);
  co_yield 0.3f;
  buildFighter(scene);
  co_yield 0.6f;
  buildDummy(scene);
  buildEffects(scene);
  buildCanvas(scene);
}

}  // namespace scenes
