#pragma once
// When the stage's countdown runs out, a dialog takes the place of the driving controls and offers
// more time or the way back to the main menu; once the countdown runs again the dialog goes.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class GameObject;
}  // namespace engine

class Countdown;

class StageTimeUp : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(StageTimeUp)
 public:
  Countdown* countdown = nullptr;
  engine::GameObject* timeUpDialog = nullptr;
  engine::GameObject* rcc_UI = nullptr;  // the driving controls; the extra time shows them again

  void update() override;

  static void describe(engine::TypeBuilder<StageTimeUp>& type);

 private:
  bool timeIsUp_ = false;
};
