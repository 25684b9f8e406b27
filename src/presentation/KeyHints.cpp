#include "presentation/KeyHints.h"

#include "engine/GameObject.h"
#include "platform/Presentation.h"

namespace presentation {

void KeyHints::update() {
  const bool shown = platform::playerHasKeys();
  for (engine::GameObject* cap : caps) {
    if (cap->activeSelf() != shown) cap->setActive(shown);
  }
}

void KeyHints::describe(engine::TypeBuilder<KeyHints>& type) { type.field("caps", &KeyHints::caps); }

}  // namespace presentation
