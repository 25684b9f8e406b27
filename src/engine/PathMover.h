#pragma once
// Drives its object round a closed path of world points at a steady speed, turned to face the way
// it goes. It can be held for a while or until told to go on.

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class PathMover : public Behaviour {
  SLAPDUEL_BEHAVIOUR(PathMover)
 public:
  std::vector<Vec3> points;  // world positions; the last one leads back to the first
  float speed = 5.0f;        // units a second of game time

  // Holds the object where it is; after `seconds` of game time it goes on by itself, and with 0
  // it waits for resume().
  void pause(float seconds);
  void resume();
  bool paused() const { return paused_; }

  void start() override;
  void update() override;

 private:
  void advance(float distance);
  void faceAlong(Vec3 direction);

  std::size_t next_ = 0;  // the point it is heading for
  bool paused_ = false;
  float resumeIn_ = 0.0f;  // 0: no automatic resume
};

}  // namespace engine
