#pragma once
// A soft dark patch on the ground under something that stands on it: a rectangle of
// `halfWidth` x `halfDepth` metres about the object's place, turned with the object about the
// vertical, fading to nothing over `softness` beyond its edge. It lies on the horizontal plane
// `below` metres under the object's place (the foot of a box whose centre the object is); with
// `follow` set it stays under that transform instead (a fighter's hips as they sway and fall). The renderer
// reads it; nothing in the game does.

#include "engine/Behaviour.h"

namespace engine {

class Transform;

class ContactShadow : public Behaviour {
  SLAPDUEL_BEHAVIOUR(ContactShadow)
 public:
  float halfWidth = 0.2f;
  float halfDepth = 0.2f;
  float softness = 0.25f;
  float darkness = 0.45f;  // 0 to 1 at its core
  float below = 0.0f;
  const Transform* follow = nullptr;
};

}  // namespace engine
