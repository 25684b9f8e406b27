#pragma once
// The opening scene: plays the opening sound from the audio source on its own object, then
// counts passes until alphaValue reaches 1 and hands over to the main menu.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

class SplashScreen : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SplashScreen)
 public:
  float speed = 0.75f;  // must be above 0, or the passes never end
  float alphaValue = 0.0f;

  void start() override;
  engine::Sequence GoToMainMenu();

  static void describe(engine::TypeBuilder<SplashScreen>& type);

 private:
  engine::Sequence opening();
};
