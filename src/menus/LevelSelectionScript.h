#pragma once
// The level selection beside the main menu in "MainMenu": ten level cards on a strip of four
// pages that slides sideways, lock marks from the unlocked level, a lock dialog for a locked card,
// the picked level's number, picture, day or night badge and difficulty, a highlight frame on the
// picked card, and Start (on to the character selection) and Back (to the main menu).

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class LoadingScript;
class SoundManagerScript;

class LevelSelectionScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(LevelSelectionScript)
 public:
  SoundManagerScript* soundManager_Script = nullptr;
  LoadingScript* loadingScript = nullptr;
  engine::GameObject* mainMenu_Objects = nullptr;
  engine::GameObject* levelSelection_UI = nullptr;
  engine::GameObject* mainMenu_UI = nullptr;
  engine::GameObject* lockDialog = nullptr;
  std::vector<engine::GameObject*> locked_Images;  // by level number − 1, at least ten
  engine::GameObject* levelImage_parent = nullptr;
  engine::GameObject* levelImage_Child = nullptr;  // the strip that slides
  engine::Image* levelBig_Image = nullptr;
  std::vector<std::string> levelBig_Sprite;  // picture names by level number − 1, at least ten
  engine::Transform* hover_Image = nullptr;
  engine::Transform* LevelNo1 = nullptr;
  engine::Image* prevLevel_Button = nullptr;
  engine::Image* nextLevel_Button = nullptr;
  engine::Text* levelNumber_Text = nullptr;
  engine::Text* levelDifficulty_Text = nullptr;
  engine::Text* levelNumber_Test = nullptr;
  std::string dayImg;
  std::string nightImg;
  engine::Image* dayAndNight = nullptr;

  void start() override;

  void InitialValue();
  void ChangeSpecification();
  void StartButton_OnClick();
  void BackButton_OnClick();
  void NextButton_OnClick();
  void PreviousButton_OnClick();
  void PressedLeveButton_OnClick(int pressedLeveNumber);
  void ChangeHove(engine::GameObject* levelButtonObject);
  void Locked_OKBUtton_OnClick();
  void makeReadyToClick();  // the strip's slide calls it when it ends
  void ReSet();

  engine::Sequence StartDelay();
  engine::Sequence BackDelay();

  static void describe(engine::TypeBuilder<LevelSelectionScript>& type);

 private:
  void click();
  void removeLockImages();
  void slideStrip(float by);
  void showBigPicture(int levelNumber);

  int currentLevelNumber = 1;
  int UnLockedLevelNumber = 1;
  int ii = 0;  // the strip's page, 0 to 3
  bool readyToClick = true;
  bool needToChangeHover = false;
};
