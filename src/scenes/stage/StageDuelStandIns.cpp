#include "scenes/stage/StageDuelStandIns.h"

#include <memory>
#include <string>

#include "duel/DuelRules.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "presentation/Particles.h"
#include "scenes/kit/Characters.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {

using engine::GameObject;

// A clip that moves nothing: the controller and the game-over flow play it, the stage has no
// duel controls for it to move.
std::shared_ptr<engine::PropertyClip> stillClip(std::string name) {
  auto clip = std::make_shared<engine::PropertyClip>();
  clip->name = std::move(name);
  clip->length = 0.5f;
  return clip;
}

engine::ClipPlayer& stillClips(GameObject& object, std::string name) {
  auto& player = object.addComponent<engine::ClipPlayer>();
  player.addClip(stillClip(std::move(name)));
  return player;
}

struct HiddenWidgets {
  GameObject* group = nullptr;
  engine::Slider* slider = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
  engine::ClipPlayer* clips = nullptr;
};

HiddenWidgets buildHiddenWidgets(engine::Scene& scene, GameObject& canvas, GamePlay_Script& match) {
  HiddenWidgets w;
  w.group = &createGroup(scene, canvas, "DuelScreenStandIns", {0, 0, 100, 100});
  w.group->setActive(false);
  w.slider = &createBar(scene, *w.group, "Bar", {}, engine::Color::white(), 100.0f);
  w.image = &createImage(scene, *w.group, "Picture", {}, engine::Color::white());
  w.text = &createText(scene, *w.group, "Label", {}, "", 40);
  w.text->gameObject().addComponent<engine::ClipPlayer>();  // the upgrades pop the text they change
  w.clips = &stillClips(createGroup(scene, *w.group, "Clips", {}), "GPAnimation");

  match.buy_Button = &createGroup(scene, *w.group, "BuyButton", {});
  match.PlayerIcon = &createImage(scene, *w.group, "PlayerIcon", {}, engine::Color::white()).gameObject();
  match.EnemyIcon = &createImage(scene, *w.group, "EnemyIcon", {}, engine::Color::white()).gameObject();
  match.objectiveDialog = &createGroup(scene, *w.group, "ObjectiveDialog", {});
  GameObject& pause = createGroup(scene, *w.group, "PauseDialog", {});
  stillClips(pause, "PauseAnimation");
  pause.setActive(false);
  match.pauseDialog_UI = &pause;
  match.healthButton = &createButton(scene, *w.group, "HealthButton", {}, "HEALTH", match, "HealthButton");
  match.handPowerButton =
      &createButton(scene, *w.group, "HandPowerButton", {}, "POWER", match, "HandPowerButton");
  return w;
}

// One fighter answers every character number: the controller only reads its score.
GameObject& buildStandInFighter(engine::Scene& scene, GameObject& holder, GamePlay_Script& match,
                                GameOverScript& gameOver, const HiddenWidgets& w) {
  GameObject& body = scene.createObject("StandInFighter", &holder);
  auto& p = body.addComponent<PlayerScript>();
  p.Gpscript = &match;
  p.GOscript = &gameOver;
  p.EnemyHealthUI = w.slider;
  p.Power = w.slider;
  p.Accuracy = w.image;
  p.Controls = w.group;
  p.AccuracyAnim = w.clips;
  p.AccuracyUI = w.group;
  p.accuracyValue = w.text;
  p.HandController = &holder.transform();
  p.Slap = w.clips;
  p.currentHealth = w.text;
  p.HitHarderUI = w.group;
  p.NastyUI = w.group;
  p.OuchUI = w.group;
  p.MehUI = w.group;
  p.headIK = &holder;
  return body;
}

}  // namespace

void addDuelStandIns(engine::Scene& scene, GameObject& canvas, GamePlay_Script& match,
                     GameOverScript& gameOver) {
  const HiddenWidgets widgets = buildHiddenWidgets(scene, canvas, match);
  GameObject& holder = scene.createObject("DuelStandIns");
  holder.setActive(false);
  GameObject& fighter = buildStandInFighter(scene, holder, match, gameOver, widgets);
  for (int i = 0; i < kCharacterCount; ++i) {
    match.Cars.push_back(&fighter);
    match.PLayerSprites.emplace_back();
  }
  for (int i = 1; i <= duel::kOpponentCount; ++i) {
    match.LevelsObject.push_back(&scene.createObject("StandInOpponent" + std::to_string(i), &holder));
    match.LevelSpawnPoints.push_back(&scene.createObject("StandInSpawnPoint" + std::to_string(i), &holder));
    match.EnemySprites.emplace_back();
  }
  match.particlePostion = &holder;
  match.HealthParicle = presentation::healthUpgradeEffect();
  match.powerPaticle = presentation::powerUpgradeEffect();
  match.gamePlayAnimation = widgets.clips;
}

}  // namespace scenes
