#pragma once
// The main menu's way to the driving stage: a click, the loading overlay, and the stage loaded in
// the background with its progress on the overlay's bar.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

class LoadingScript;
class SoundManagerScript;

class StageEntry : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(StageEntry)
 public:
  SoundManagerScript* soundManager_Script = nullptr;
  LoadingScript* loadingScript = nullptr;

  void DriveButton_OnClick();

  static void describe(engine::TypeBuilder<StageEntry>& type);

 private:
  engine::Sequence LoadStage();
};
