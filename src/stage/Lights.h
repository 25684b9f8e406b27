#pragma once
// A police car's pair of lights: red and blue take turns about every 0.2 seconds, and a switch
// turns both light objects off and on.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

namespace engine {
class Light;
}  // namespace engine

class Lights : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(Lights)
 public:
  engine::Light* RedLight = nullptr;
  engine::Light* BlueLight = nullptr;
  int Number = 1;  // the colour due: 1 red, 2 blue

  void start() override;
  void update() override;

  void LightOff();

  engine::Sequence waitforred();
  engine::Sequence waitforblue();

  static void describe(engine::TypeBuilder<Lights>& type);
};
