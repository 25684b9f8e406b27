#pragma once
// The player's cash as the store holds it, written into a text each frame (the main menu's
// balance, which a CountingText beside it counts up). It only reads the store.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Text;
}

namespace presentation {

class StoredCash : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(StoredCash)
 public:
  engine::Text* text = nullptr;

  void update() override;

  static void describe(engine::TypeBuilder<StoredCash>& type);
};

}  // namespace presentation
