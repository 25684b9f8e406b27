/*
 * Moves presses queued between frames into the state polled for one frame, and clears all input
 * when an engine starts.
 */
#include "engine/Input.h"

namespace engine {

Input::PointerState Input::pointer_;

void Input::beginFrame() {
  backDown_ = backQueued_;
  backQueued_ = false;
  buttonsDown_.swap(buttonsQueued_);
  buttonsQueued_.clear();
}

void Input::reset() {
  backQueued_ = backDown_ = false;
  buttonsQueued_.clear();
  buttonsDown_.clear();
  for (bool& held : keysHeld_) held = false;
  pointer_ = {};
  tilt_.reset();
}

}  // namespace engine
