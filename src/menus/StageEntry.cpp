/*
 * Takes the player from the drive button to the stage: the overlay goes up first, then a sequence
 * loads the scene while frames keep running and the bar fills.
 */
#include "menus/StageEntry.h"

#include "engine/Engine.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr const char* kStageScene = "Stage";

}  // namespace

void StageEntry::DriveButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  loadingScript->StartLoading();
  startSequence(LoadStage());
}

engine::Sequence StageEntry::LoadStage() {
  co_await showLoadingProgress(*loadingScript,
                               engine::Engine::current().scenes().loadSceneAsync(kStageScene));
  // Reached only once showLoadingProgress has finished with the load.
  loadingScript->StopLoading();
}

void StageEntry::describe(engine::TypeBuilder<StageEntry>& type) {
  type.field("soundManager_Script", &StageEntry::soundManager_Script)
      .field("loadingScript", &StageEntry::loadingScript)
      .operation("DriveButton_OnClick", &StageEntry::DriveButton_OnClick);
}
