#include "engine/Input.h"

namespace engine {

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
}

}  // namespace engine
