#pragma once
// A scene light. The renderer reads it; the game changes its intensity and colour.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

enum class LightKind { Directional, Point, Spot };

class Light : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Light)
 public:
  LightKind kind = LightKind::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
};

}  // namespace engine
