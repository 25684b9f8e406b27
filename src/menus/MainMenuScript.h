#pragma once
// The main menu of "MainMenu": writes the first-launch progress, shows and switches the sound and
// vibration settings, records the steering mode, opens and closes the settings and exit dialogs,
// opens the outside links, pays the reward button's cash, quits on the back key, and on Play hands
// over to the level selection beside it in the same scene.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class AudioSource;
class Button;
class ClipPlayer;
class GameObject;
class Text;
}  // namespace engine

class SoundManagerScript;

class MainMenuScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(MainMenuScript)
 public:
  engine::GameObject* mainMenu_UI = nullptr;
  engine::ClipPlayer* mMAnimation = nullptr;         // "MMAnimation"
  engine::ClipPlayer* selectionAnimation = nullptr;  // "SelectionAnimaation"
  engine::ClipPlayer* mmCameraAnimation = nullptr;   // "MMCameraAnimation"
  engine::GameObject* exit_Dialog = nullptr;         // its clip player holds "ExitDialog_Show"
  engine::GameObject* setting_Dialog = nullptr;      // likewise
  engine::Button* viberation_btn = nullptr;          // its image's colour shows the setting
  engine::Button* sound_btn = nullptr;
  engine::AudioSource* audioSource = nullptr;  // the menu's own audio, muted while sound is off
  engine::Text* RewardText = nullptr;
  engine::GameObject* selection_UI = nullptr;
  SoundManagerScript* soundManager_Script = nullptr;

  void start() override;
  void update() override;  // the back key

  void InitialValues();
  void PlayButton_OnClick();
  void SettingButton_OnClick();
  void Back_SettingButton_OnClick();
  void ExitButton_OnClick();
  void Yes_ExitButton_OnClick();
  void No_ExitButton_OnClick();
  void Sond_On_Off();
  void Viberation();
  void SteeringModeButton_OnClick(const std::string& modeName);
  void MoreGames(const std::string& i);
  void RateUS(const std::string& i);
  void media_buttons(const std::string& i);
  void MoreApps(const std::string& i);
  void DisableObject(engine::GameObject* Todisable);
  void EnableObject(engine::GameObject* ToEnable);
  void RewardButton();

  engine::Sequence PlayDelay();
  engine::Sequence DailogDelay();
  engine::Sequence RewardDelay();

  static void describe(engine::TypeBuilder<MainMenuScript>& type);

 private:
  void click();
  void openDialog(engine::GameObject& dialog);
  void closeDialog(engine::GameObject& dialog);
};
