#pragma once
// One character's record on the selection screen: the numbers it shows and what it costs. It sits
// on the character's model, so the shown character's record is the one on an active object.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

class CarSpecification : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarSpecification)
 public:
  std::string name;
  std::string power;
  std::string weight;
  std::string torque;
  std::string damage;  // shown followed by "%"
  int price = 0;

  static void describe(engine::TypeBuilder<CarSpecification>& type);
};
