#include "stage/StageTimeUp.h"

#include "engine/GameObject.h"
#include "stage/Countdown.h"
#include "state/GameConstants.h"

// The countdown raises timeup and stops itself; timeup stays raised after more time, so the
// countdown's own stop tells a fresh run-out from the last one. The stage itself runs on (the
// warning keeps beeping, the extra time counts from its first frame), only the driving controls
// make way for the dialog.
void StageTimeUp::update() {
  const bool timeIsUp = countdown->stop && GameConstants::timeup;
  if (timeIsUp == timeIsUp_) return;
  timeIsUp_ = timeIsUp;
  timeUpDialog->setActive(timeIsUp);
  if (timeIsUp) rcc_UI->setActive(false);
}

void StageTimeUp::describe(engine::TypeBuilder<StageTimeUp>& type) {
  type.field("countdown", &StageTimeUp::countdown)
      .field("timeUpDialog", &StageTimeUp::timeUpDialog)
      .field("rcc_UI", &StageTimeUp::rcc_UI)
      .field("timeIsUp", &StageTimeUp::timeIsUp_)
      .readOnly();
}
