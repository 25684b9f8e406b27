#pragma once
// Sets up and frames one duel: draws the opponent, places the chosen character opposite it, loads
// the bought upgrades and the sound setting, sells upgrades, relays the slap control to the player
// fighter, runs the pause dialog and the buttons that leave the duel, and revives the player after
// a rewarded video. Also carries the driving stage's screen handlers.
//
// The duel rooms and the driving stage both hold one, each with only its own parts: a duel gives
// it the fighters, the duel screen and the dialogs, the stage its car controls. The scene check
// wants the parts of the controller's kind of scene, and an operation that needs a part the scene
// lacks is refused (describe()).

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class AudioSource;
class Button;
class ClipPlayer;
class GameObject;
class Text;
}  // namespace engine

class GameOverScript;
class LoadingScript;
class PlayerScript;
class SoundManagerScript;

class GamePlay_Script : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(GamePlay_Script)
 public:
  SoundManagerScript* soundManager_Script = nullptr;
  GameOverScript* GameoverScript = nullptr;
  LoadingScript* loadingScript = nullptr;
  PlayerScript* Plyrscript = nullptr;     // the chosen character's, found at start
  std::vector<engine::GameObject*> Cars;  // by character number − 1, all inactive in the scene
  std::vector<engine::GameObject*> carSpecification;
  std::vector<std::string> PLayerSprites;
  std::vector<std::string> EnemySprites;
  std::vector<engine::GameObject*> LevelsObject;  // opponents by number − 1, all inactive
  std::vector<engine::GameObject*> LevelSpawnPoints;
  std::vector<engine::GameObject*> opponentTableHandPostion;
  std::vector<engine::GameObject*> PlayerTableHandPostion;
  engine::GameObject* particlePostion = nullptr;
  engine::Prefab HealthParicle;
  engine::Prefab powerPaticle;
  engine::ClipPlayer* gamePlayAnimation = nullptr;  // "GPAnimation": the duel controls in and out
  engine::GameObject* buy_Button = nullptr;         // none in the duel rooms or on the stage
  engine::GameObject* EnemyIcon = nullptr;
  engine::GameObject* PlayerIcon = nullptr;
  engine::Text* dollar_text = nullptr;
  engine::GameObject* objectiveDialog = nullptr;
  engine::GameObject* pauseDialog_UI = nullptr;  // its clip player holds "PauseAnimation"
  engine::GameObject* CarControls = nullptr;
  engine::GameObject* Joystick = nullptr;
  engine::GameObject* ExitCar_Button = nullptr;
  int currentCash = 0;
  engine::GameObject* RepairDialouge = nullptr;
  float healthPower = 0.0f;
  float handPower = 0.0f;  // added to every slap by the player fighter
  float opponentHandPower = 0.0f;
  float opponentHealth = 0.0f;       // added to the opponent's starting health by the player fighter
  bool rewardedVideoLoaded = false;  // kept by the advert listener; cleared by each revive
  engine::Button* healthButton = nullptr;
  engine::Button* handPowerButton = nullptr;
  engine::Text* TotelCoin = nullptr;
  std::vector<engine::AudioSource*> audioSource;  // every source the sound setting mutes
  int damage = 0;  // the stage vehicle's whole damage in percent, kept by the car; read at the finish

  // Set by the scene builder; it decides which parts the scene must give.
  enum class SceneKind { Duel, Stage };
  SceneKind sceneKind = SceneKind::Duel;
  bool inDuel() const { return sceneKind == SceneKind::Duel; }

  static inline int currentCar = 0;  // the car last picked by SelectCar

  void awake() override;
  void start() override;
  void update() override;

  // The slap control and the power slider, relayed to the player fighter.
  void OnPointerDown();
  void OnPointerUp();
  void SliderOnValueChange();

  // Upgrades, 100 cash each.
  void HandPowerButton();
  void HealthButton();

  // Pause dialog and the buttons that leave the duel.
  void PauseButton_OnClick();
  void ResumeButton_OnClick();
  void RestartButton_OnClick();
  void MainMenuButton_OnClick();
  void BackButton_OnClick();
  void LetsStart();
  void OKButton_Onclick();

  // The revive, called by the advert listener.
  void VideoReward();

  // Driving stage.
  void enableCarControls();
  void ExitCar();
  void RepairButton();
  void SteeringModeButton_OnClick(std::string modeName);
  bool SelectCar(const std::string& name);
  void SettingButton_OnClick() {}
  void Setting_BackButton_OnClick() {}

  engine::Sequence PointerUpWait(float wait);
  engine::Sequence DailogDelay();
  engine::Sequence RestartDelay(float wait);
  engine::Sequence MainMenuDelay(float wait);
  engine::Sequence DelayToBack(float wait);
  engine::Sequence DelayToStart(float wait);

  static void describe(engine::TypeBuilder<GamePlay_Script>& type);

 private:
  void InitialValue();
  void setUpFighter();
  void placeFighters();
  void loadStoredValues();
  void applySoundSetting();
  bool canAffordUpgrade() const;
  bool buyUpgrade(float& bonus, std::string_view key);
  void raisePlayerHealth();
  void selectCarFromButton(const std::string& name) { SelectCar(name); }
  engine::GameObject* chosenCar() const;  // nullptr when the character number has no entry
  bool fighterInPlay() const;             // the chosen character's, found at start, stands in the duel
  engine::ClipPlayer& pauseAnimation() const;
};
