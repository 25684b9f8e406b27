/*
 * Holds the picked level and the strip's page, and redraws the screen from them. A card press
 * either opens the lock dialog or becomes the new pick, which ChangeSpecification() turns into
 * label, badge and difficulty. The arrows move the strip one page through a tween, and further
 * page turns are refused until its end calls makeReadyToClick(). Start hands the pick over in
 * GameConstants and loads the next scene, while Back swaps interfaces inside this one.
 */
#include "menus/LevelSelectionScript.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "platform/PrefsStore.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr int kLevelCount = 10;
constexpr int kAllUnlocked = 11;  // the stored value that opens every card
// Pages count from 0, so 3 is the fourth.
constexpr int kLastPage = 3;
constexpr float kPageWidth = 730.0f;
constexpr float kSlideSeconds = 0.5f;
// The strip's x on page 0. Each page forward takes off kPageWidth, so the last rests at 100 - 3 *
// 730 = -2090.
constexpr float kStripHome = 100.0f;

struct Difficulty {
  int upTo;  // the highest level of the band
  const char* name;
  engine::Color color;
};
// Must stay in rising order of upTo, since the first band that fits wins: level 4 is above 3 but
// not above 6, so it is Medium. The last band ends at kLevelCount so that every level in range
// finds one.
constexpr Difficulty kDifficulties[] = {
    {3, "Easy", {0.0f, 1.0f, 0.0f, 1.0f}},
    {6, "Medium", {240.0f / 255.0f, 184.0f / 255.0f, 0.0f, 1.0f}},
    {kLevelCount, "Hard", {1.0f, 0.0f, 0.0f, 1.0f}},
};

// A tint only; the arrow handlers test the page themselves.
void paint(engine::Image& image, bool available) {
  image.color = available ? engine::Color::white() : engine::Color::grey();
}

// What the scene check asks of a list the levels index.
std::string tooShort(const char* field, std::size_t size) {
  // Longer lists pass: the levels index the first ten entries and leave the rest alone.
  if (size >= static_cast<std::size_t>(kLevelCount)) return {};
  return std::string(field) + " holds " + std::to_string(size) + " entries, fewer than the " +
         std::to_string(kLevelCount) + " levels";
}

}  // namespace

void LevelSelectionScript::start() {
  loadingScript->StopLoading();
  lockDialog->setActive(false);
  InitialValue();
}

void LevelSelectionScript::InitialValue() {
  // A levelNo of 0 counts as nothing picked yet and becomes level 1.
  currentLevelNumber = GameConstants::levelNo == 0 ? 1 : GameConstants::levelNo;
  UnLockedLevelNumber = platform::PrefsStore::active().getInt(keys::unlocklevel);
  // Works from UnLockedLevelNumber, so it has to follow the read above.
  removeLockImages();
  ChangeSpecification();
  paint(*prevLevel_Button, false);
}

// Hides the first n lock marks: with 3 unlocked, entries 0 to 2 go, which are levels 1 to 3. At 0
// or below the loop does not run and the marks stay. It never puts a mark back.
void LevelSelectionScript::removeLockImages() {
  const int n = UnLockedLevelNumber;
  // Beyond "all unlocked" no pass hides anything or says anything: skip them all.
  if (n > kAllUnlocked) return;
  for (int i = 0; i < n; ++i) {
    engine::Debug::log("UNlovk level :" + engine::toText(n));
    // At 11 the index i would reach 10, one past a list of ten, so that case hides the ten by
    // their own count. Its repeated passes give the same result.
    if (n <= kLevelCount) {
      locked_Images[static_cast<std::size_t>(i)]->setActive(false);
    } else {
      for (int level = 0; level < kLevelCount; ++level)
        locked_Images[static_cast<std::size_t>(level)]->setActive(false);
    }
  }
}

// Draws from currentLevelNumber, so callers set that first.
void LevelSelectionScript::ChangeSpecification() {
  const int level = currentLevelNumber;
  levelNumber_Text->text = "Level " + engine::toText(level);
  // Odd levels get the day picture and even ones the night picture: 1 is day, 2 is night.
  dayAndNight->sprite = level % 2 != 0 ? dayImg : nightImg;
  if (level < 1 || level > kLevelCount) return;  // no band: the difficulty stays as it was
  for (const Difficulty& band : kDifficulties) {
    if (level <= band.upTo) {
      levelDifficulty_Text->text = band.name;
      levelDifficulty_Text->color = band.color;
      return;
    }
  }
}

void LevelSelectionScript::NextButton_OnClick() {
  click();
  paint(*prevLevel_Button, true);
  // Page 2 may still step to 3, and page 3 may not. A press during a slide is dropped, not queued.
  if (ii > kLastPage - 1 || !readyToClick) return;
  ++ii;
  if (ii == kLastPage) paint(*nextLevel_Button, false);
  // The strip moves left to bring the next page into view.
  slideStrip(-kPageWidth);
  readyToClick = false;
}

void LevelSelectionScript::PreviousButton_OnClick() {
  click();
  paint(*nextLevel_Button, true);
  // Stops at page 0, and likewise drops a press made while the strip is moving.
  if (ii <= 0 || !readyToClick) return;
  --ii;
  if (ii == 0) paint(*prevLevel_Button, false);
  slideStrip(kPageWidth);
  readyToClick = false;
}

// The target is counted from where the strip is now: from 100, a step forward ends at -630.
// Started midway through another slide, it would end between pages, which is why the arrows wait
// for readyToClick.
void LevelSelectionScript::slideStrip(float by) {
  engine::GameObject& strip = *levelImage_Child;
  // The tween reaches makeReadyToClick() by its registered name, so the string here and the one in
  // describe() must change together. Without that call the arrows would stay shut.
  engine::Tweener::of(gameObject().scene())
      .moveLocalX(strip, strip.transform().localPosition().x + by, kSlideSeconds, engine::Ease::Linear,
                  engine::BoundCall(*this, "makeReadyToClick"));
}

void LevelSelectionScript::makeReadyToClick() {
  engine::Debug::log("making it click");
  readyToClick = true;
}

// Refuses a card above the unlocked number: with 3 unlocked, card 3 is picked and card 4 opens the
// dialog. A refused press leaves the earlier pick, its picture and its labels as they were.
void LevelSelectionScript::PressedLeveButton_OnClick(int pressedLeveNumber) {
  click();
  if (UnLockedLevelNumber < pressedLeveNumber) {
    // Tells ChangeHove() whether the latest press was accepted, so that call has to come after
    // this one.
    needToChangeHover = false;
    lockDialog->setActive(true);
    // The cards are hidden while the dialog is up; Locked_OKBUtton_OnClick() brings them back.
    levelImage_parent->setActive(false);
    return;
  }
  currentLevelNumber = pressedLeveNumber;
  needToChangeHover = true;
  showBigPicture(pressedLeveNumber);
  levelNumber_Test->text = engine::toText(pressedLeveNumber);
  ChangeSpecification();
}

// A number no card carries (a script's, say) has no picture: the big one stays as it was.
void LevelSelectionScript::showBigPicture(int levelNumber) {
  // Level n uses entry n - 1, so this lets through 1 up to the list's size and keeps the index
  // inside it.
  if (levelNumber < 1 || levelNumber > static_cast<int>(levelBig_Sprite.size())) return;
  levelBig_Image->sprite = levelBig_Sprite[static_cast<std::size_t>(levelNumber - 1)];
}

void LevelSelectionScript::ChangeHove(engine::GameObject* levelButtonObject) {
  if (!needToChangeHover || !levelButtonObject) return;
  // As a child of the card the frame travels with the strip, and the zero local position puts it
  // on the card's own origin.
  hover_Image->setParent(&levelButtonObject->transform(), false);
  hover_Image->setLocalPosition({0.0f, 0.0f, 0.0f});
}

void LevelSelectionScript::Locked_OKBUtton_OnClick() {
  click();
  lockDialog->setActive(false);
  levelImage_parent->setActive(true);
}

void LevelSelectionScript::StartButton_OnClick() {
  click();
  loadingScript->StartLoading();
  // Kept outside this object, so the pick outlives the screen; InitialValue() reads it back on the
  // next start.
  GameConstants::levelNo = currentLevelNumber;
  GameConstants::goingToLevelSelection = true;
  platform::PrefsStore::active().save();
  startSequence(StartDelay());
}

// The overlay stays up with an empty bar until the character selection replaces this scene.
engine::Sequence LevelSelectionScript::StartDelay() {
  co_await engine::wait(2.0f);
  engine::Engine::current().scenes().loadSceneAsync("CarSelection");
}

void LevelSelectionScript::BackButton_OnClick() {
  click();
  loadingScript->StartLoading();
  startSequence(BackDelay());
}

// The main menu is in the same scene, so nothing is loaded: the overlay covers a fixed wait and
// the interfaces change places after it.
engine::Sequence LevelSelectionScript::BackDelay() {
  co_await engine::wait(1.5f);
  loadingScript->StopLoading();
  mainMenu_Objects->setActive(true);
  mainMenu_UI->setActive(true);
  levelSelection_UI->setActive(false);
}

// Returns to page 0 and level 1. Lock marks and the unlocked number are left as they are.
void LevelSelectionScript::ReSet() {
  ii = 0;
  // Placed directly, without a tween, so the strip does not slide into view.
  levelImage_Child->transform().setLocalPosition({kStripHome, 0.0f, 0.0f});
  paint(*prevLevel_Button, false);
  paint(*nextLevel_Button, true);
  showBigPicture(1);
  hover_Image->setParent(LevelNo1, false);
  hover_Image->setLocalPosition({0.0f, 0.0f, 0.0f});
  // Set before ChangeSpecification(), which would otherwise draw the former pick.
  currentLevelNumber = 1;
  ChangeSpecification();
}

void LevelSelectionScript::click() { soundManager_Script->PlayAudioClip("buttonClick"); }

// Other code reaches these members by the strings given here, as slideStrip() does with
// "makeReadyToClick". The two checks at the end back the unchecked indexing in removeLockImages().
void LevelSelectionScript::describe(engine::TypeBuilder<LevelSelectionScript>& type) {
  using L = LevelSelectionScript;
  type.field("soundManager_Script", &L::soundManager_Script)
      .field("loadingScript", &L::loadingScript)
      .field("mainMenu_Objects", &L::mainMenu_Objects)
      .field("levelSelection_UI", &L::levelSelection_UI)
      .field("mainMenu_UI", &L::mainMenu_UI)
      .field("lockDialog", &L::lockDialog)
      .field("locked_Images", &L::locked_Images)
      .field("levelImage_parent", &L::levelImage_parent)
      .field("levelImage_Child", &L::levelImage_Child)
      .field("levelBig_Image", &L::levelBig_Image)
      .field("levelBig_Sprite", &L::levelBig_Sprite)
      .field("hover_Image", &L::hover_Image)
      .field("LevelNo1", &L::LevelNo1)
      .field("prevLevel_Button", &L::prevLevel_Button)
      .field("nextLevel_Button", &L::nextLevel_Button)
      .field("levelNumber_Text", &L::levelNumber_Text)
      .field("levelDifficulty_Text", &L::levelDifficulty_Text)
      .field("levelNumber_Test", &L::levelNumber_Test)
      .field("dayImg", &L::dayImg)
      .field("nightImg", &L::nightImg)
      .field("dayAndNight", &L::dayAndNight)
      // The screen's own state: a script reads it, only the screen changes it.
      .field("currentLevelNumber", &L::currentLevelNumber)
      .readOnly()
      .field("UnLockedLevelNumber", &L::UnLockedLevelNumber)
      .readOnly()
      .field("ii", &L::ii)
      .readOnly()
      .field("readyToClick", &L::readyToClick)
      .readOnly()
      .field("needToChangeHover", &L::needToChangeHover)
      .readOnly()
      .operation("InitialValue", &L::InitialValue)
      .operation("ChangeSpecification", &L::ChangeSpecification)
      .operation("StartButton_OnClick", &L::StartButton_OnClick)
      .operation("BackButton_OnClick", &L::BackButton_OnClick)
      .operation("NextButton_OnClick", &L::NextButton_OnClick)
      .operation("PreviousButton_OnClick", &L::PreviousButton_OnClick)
      .operation("PressedLeveButton_OnClick", &L::PressedLeveButton_OnClick)
      .operation("ChangeHove", &L::ChangeHove)
      .operation("Locked_OKBUtton_OnClick", &L::Locked_OKBUtton_OnClick)
      .operation("makeReadyToClick", &L::makeReadyToClick)
      .operation("ReSet", &L::ReSet);
  // The cards index these lists by level number without looking.
  type.check([](const L& l) { return tooShort("locked_Images", l.locked_Images.size()); })
      .check([](const L& l) { return tooShort("levelBig_Sprite", l.levelBig_Sprite.size()); });
}
