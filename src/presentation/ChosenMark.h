#pragma once
// Shows `mark` while the store's text under `key` is `value` (the steering mode the player chose),
// so the chosen one of a row of choices stands out. It only reads the store.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace presentation {

class ChosenMark : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(ChosenMark)
 public:
  engine::GameObject* mark = nullptr;
  std::string key;
  std::string value;
  std::string fallback;  // what an unset key reads as, as the game reads it

  void update() override;

  static void describe(engine::TypeBuilder<ChosenMark>& type);
};

}  // namespace presentation
