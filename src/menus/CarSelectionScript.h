#pragma once
// The character selection: seven characters shown one at a time with their numbers and price,
// bought with cash, a rewarded video worth 100 once a visit, and the start of a duel with the shown
// owned character in one of the gameplay rooms. Back turns the screen into its scene's main menu.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class CarSpecification;
class LoadingScript;
class SoundManagerScript;

class CarSelectionScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarSelectionScript)
 public:
  SoundManagerScript* soundManager_Script = nullptr;
  engine::GameObject* loading_Image = nullptr;
  LoadingScript* loadingScript = nullptr;
  std::vector<CarSpecification*> carSpecification;  // by character index
  std::vector<engine::GameObject*> armyTanks;       // the models, by character index
  engine::Prefab unlockPaticle;
  engine::Transform* unlockPaticlePostion = nullptr;
  engine::GameObject* play_Button = nullptr;
  engine::GameObject* buy_Button = nullptr;  // its first child's text shows the price
  engine::GameObject* carPrev_Button = nullptr;
  engine::GameObject* carNext_Button = nullptr;
  engine::GameObject* videoButton = nullptr;
  engine::Text* playerdollar_text = nullptr;
  engine::Prefab dollerParticle;
  engine::ClipPlayer* mMAnimation = nullptr;        // "MMAnimation"
  engine::ClipPlayer* selectionAnimtion = nullptr;  // "SelectionAnimaation"
  engine::ClipPlayer* mmCameraAnimation = nullptr;  // "MMCameraAnimation"
  engine::GameObject* selection_UI = nullptr;
  engine::GameObject* mainMenu_UI = nullptr;
  engine::GameObject* notEnoughCash_ForCar_Dialog = nullptr;  // its clip player holds "ExitDialog_Show"
  engine::Text* power_Text = nullptr;
  engine::Text* weight_Text = nullptr;
  engine::Text* torque_Text = nullptr;
  engine::Text* damage_Text = nullptr;
  engine::GameObject* lockedImage = nullptr;
  engine::GameObject* buyCar_Dailog = nullptr;

  void start() override;
  void update() override;
  void lateUpdate() override;

  void NextCar();
  void PreviousCar();
  void PurchaseCar();
  void Yes_BuyCar_Button();
  void No_BuyCar_Button();
  void NotEnoughCash_BackButton();
  void DialogBackButton_OnClick();
  void VideoButton_OnClick();
  void LetsStart();
  void BackButton_OnClick();

  // Called by the advert listener when a rewarded video starts showing.
  void AfterVideo();
  void CarPurchasing_Succussful();
  void UnlockAllCars();
  void ChangeCar_Specification();

  engine::Sequence NotEnoughCashDelay();
  engine::Sequence DelayToStart(float wait);
  engine::Sequence DelayToBack(float wait);

  // The character on the stand, 0 to 6, for the scene's own labels.
  int shownCar() const { return currentCar; }
  const CarSpecification& shownSpecification() const;

  static void describe(engine::TypeBuilder<CarSelectionScript>& type);

 private:
  bool owned(int car) const;
  bool canAfford() const;
  void buyOrRefuse();
  void showOwnership();
  void showModel(bool shown);
  void openNotEnoughCash();

  int currentCash = 0;
  int currentCar = 0;
  // A paid video keeps the button hidden for the rest of the visit, whatever loads meanwhile.
  bool videoPaid_ = false;
};
