#pragma once
// An animation controller with one clip-less state and the parameters the duel behaviours set.

#include <memory>

#include "engine/Animation.h"
#include "engine/GameObject.h"

namespace test {

inline engine::Animator& addTestAnimator(engine::GameObject& object) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Test";
  controller->defaultState = "Idle";
  engine::AnimatorState idle;
  idle.name = "Idle";
  controller->states.push_back(idle);
  controller->intParameters = {{"pose", 0}};
  controller->boolParameters = {{"attack", false}};
  auto& animator = object.addComponent<engine::Animator>();
  animator.setController(controller);
  return animator;
}

}  // namespace test
