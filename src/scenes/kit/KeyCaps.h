#pragma once
// Key caps on the controls a keyboard also works: a small light key with its name, at a corner
// of the control, shown while the player has keys at hand (presentation::KeyHints).

#include <initializer_list>
#include <string>

#include "engine/Scene.h"

namespace scenes {

struct KeyCap {
  engine::GameObject* control;
  std::string label;   // "SPACE", an arrow
  float x = 0, y = 0;  // its centre, from the control's
};

// The caps on their controls, and the one behaviour on `root` that shows and hides them.
void addKeyCaps(engine::Scene& scene, engine::GameObject& root, std::initializer_list<KeyCap> caps);

}  // namespace scenes
