#pragma once
// What the character screen's scene adds around CarSelectionScript: the fighter's name and place
// under the stand, the question of the unlock dialog that the lock mark opens, and the scene's
// small main menu, whose Play brings the selection back after Back.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class Text;
}

class CarSelectionScript;
class SoundManagerScript;

class CarShowroom : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarShowroom)
 public:
  CarSelectionScript* selection = nullptr;
  SoundManagerScript* soundManager_Script = nullptr;
  engine::Text* fighterName = nullptr;
  engine::Text* fighterPlace = nullptr;  // "3 / 7"
  engine::Text* unlockQuestion = nullptr;

  void update() override;

  void PlayButton_OnClick();  // the main menu's Play: back to the selection
  void LockButton_OnClick();  // the lock mark: asks before buying
  engine::Sequence DelayToSelection(float wait);

  static void describe(engine::TypeBuilder<CarShowroom>& type);

 private:
  int labelled_ = -1;  // the character the labels show
};
