#pragma once
// Small helpers the stage's controls share: the arrow keys as a push, and a push kept within a
// circle of 1.

#include "engine/Input.h"
#include "engine/Math.h"

// x from Left/Right, y from Down/Up, each -1, 0 or 1.
inline engine::Vec3 arrowKeys() {
  using engine::Input;
  using Key = engine::Input::Key;
  const auto axis = [](Key minus, Key plus) {
    return (Input::keyHeld(plus) ? 1.0f : 0.0f) - (Input::keyHeld(minus) ? 1.0f : 0.0f);
  };
  return {axis(Key::Left, Key::Right), axis(Key::Down, Key::Up), 0.0f};
}

inline engine::Vec3 clampedToUnit(engine::Vec3 push) {
  const float len = engine::length(push);
  return len > 1.0f ? push * (1.0f / len) : push;
}
