/*
 * Takes the player from a single start button to a randomly drawn duel scene. The scene builder
 * creates the sound manager and the loading overlay and sets them on the component before the
 * button is bound, because the tap handler uses both pointers without a check. The tap stores the
 * character number, raises the overlay and starts a sequence that follows the load.
 */
#include "scenes/MenuStandIns.h"

#include "ads/AdvertEventListener.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/SoundKit.h"
#include "scenes/WidgetKit.h"
#include "state/GameConstants.h"
#include "state/SoundManagerScript.h"

// This screen stands in for the character selection until the real one is built; it keeps only
// the road from the level selection to a duel.

void CarSelectionStandIn::StartButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  // Stored before the load starts, so the number is in place for the scene that follows.
  GameConstants::carNo = carNo;
  loadingScript->StartLoading();
  startSequence(LoadDuel());
}

engine::Sequence CarSelectionStandIn::LoadDuel() {
  // The bounds are 3 and 3 + 3 = 6. Position 6 is already past the duel scenes, so the draw relies
  // on range leaving out its upper bound.
  const int position =
      engine::Random::range(scenes::kFirstDuelScene, scenes::kFirstDuelScene + scenes::kDuelSceneCount);
  auto load = engine::Engine::current().scenes().loadSceneAsync(position);
  // The sequence waits here until the progress display is done; only then is the overlay stopped.
  co_await showLoadingProgress(*loadingScript, load);
  loadingScript->StopLoading();
}

// The button finds its handler by the name registered here, so that string must match the one
// given to createButton.
void CarSelectionStandIn::describe(engine::TypeBuilder<CarSelectionStandIn>& type) {
  type.field("soundManager_Script", &CarSelectionStandIn::soundManager_Script)
      .field("loadingScript", &CarSelectionStandIn::loadingScript)
      .field("carNo", &CarSelectionStandIn::carNo)
      .operation("StartButton_OnClick", &CarSelectionStandIn::StartButton_OnClick);
}

namespace scenes {
namespace {

engine::GameObject& buildBackdrop(engine::Scene& scene, const char* title) {
  engine::GameObject& canvas = createCanvas(scene, "Canvas", 0);
  createImage(scene, canvas, "Background", {0, 0, 1920, 1080}, {0.15f, 0.2f, 0.35f, 1.0f});
  createText(scene, canvas, "Title", {0, 300, 1400, 160}, title, 110);
  scene.createObject("AdvertListener").addComponent<AdvertEventListener>();
  return canvas;
}

}  // namespace

engine::SceneBuild buildCarSelectionStandIn(engine::Scene& scene) {
  SoundManagerScript& sounds = buildSoundManager(scene);
  engine::GameObject& canvas = buildBackdrop(scene, "CHOOSE YOUR FIGHTER");
  auto& selection = scene.createObject("CarSelection").addComponent<CarSelectionStandIn>();
  selection.soundManager_Script = &sounds;
  selection.loadingScript = &buildLoadingOverlay(scene);
  createButton(scene, canvas, "StartButton", {0, -200, 480, 140}, "START", selection, "StartButton_OnClick");
  // With no co_yield in the body, this statement is what makes the function a coroutine, as
  // SceneBuild requires.
  co_return;
}

}  // namespace scenes
