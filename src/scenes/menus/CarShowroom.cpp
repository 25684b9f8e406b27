#include "scenes/menus/CarShowroom.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "menus/CarSpecification.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

// Written only when the character changes: the labels cost nothing on a frame without a step.
void CarShowroom::update() {
  const int shown = selection->shownCar();
  if (shown == labelled_) return;
  labelled_ = shown;
  fighterName->text = upper(selection->shownSpecification().name);
  fighterPlace->text = engine::toText(shown + 1) + " / " + engine::toText(keys::kCarCount);
}

void CarShowroom::LockButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  const CarSpecification& s = selection->shownSpecification();
  unlockQuestion->text = "Unlock " + upper(s.name) + " for " + engine::toText(s.price) + " cash?";
  selection->buyCar_Dailog->setActive(true);
}

// Back, the other way round: the menu leaves, the camera comes forward, the selection slides in.
void CarShowroom::PlayButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  selection->mMAnimation->playBackwards("MMAnimation");
  selection->mmCameraAnimation->playForwards("MMCameraAnimation");
  startSequence(DelayToSelection(0.5f));
}

engine::Sequence CarShowroom::DelayToSelection(float wait) {
  co_await engine::wait(wait);
  selection->mainMenu_UI->setActive(false);
  // Back ran the selection's clip backwards; showing the interface plays it, forwards again.
  selection->selectionAnimtion->state("SelectionAnimaation")->speed = 1.0f;
  selection->selection_UI->setActive(true);
}

void CarShowroom::describe(engine::TypeBuilder<CarShowroom>& type) {
  using C = CarShowroom;
  type.field("selection", &C::selection)
      .field("soundManager_Script", &C::soundManager_Script)
      .field("fighterName", &C::fighterName)
      .field("fighterPlace", &C::fighterPlace)
      .field("unlockQuestion", &C::unlockQuestion)
      .operation("PlayButton_OnClick", &C::PlayButton_OnClick)
      .operation("LockButton_OnClick", &C::LockButton_OnClick);
}
