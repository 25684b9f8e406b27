#include "scenes/MenuStandIns.h"

#include "ads/AdvertEventListener.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "scenes/SoundKit.h"
#include "scenes/WidgetKit.h"
#include "state/SoundManagerScript.h"

// This screen stands in for the main menu until the real one is built; it keeps only the road
// from the splash to a duel.

void MenuStandIn::PlayButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  engine::Engine::current().scenes().loadScene("CarSelection");
}

void MenuStandIn::describe(engine::TypeBuilder<MenuStandIn>& type) {
  type.field("soundManager_Script", &MenuStandIn::soundManager_Script)
      .operation("PlayButton_OnClick", &MenuStandIn::PlayButton_OnClick);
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

engine::SceneBuild buildMainMenuStandIn(engine::Scene& scene) {
  SoundManagerScript& sounds = buildSoundManager(scene);
  engine::GameObject& canvas = buildBackdrop(scene, "SLAP DUEL");
  auto& menu = scene.createObject("MainMenu").addComponent<MenuStandIn>();
  menu.soundManager_Script = &sounds;
  createButton(scene, canvas, "PlayButton", {0, -100, 480, 140}, "PLAY", menu, "PlayButton_OnClick");
  co_return;
}

}  // namespace scenes
