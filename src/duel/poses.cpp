#include "duel/poses.h"

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace {
constexpr int kHighestPose = 12;  // a scene may set it; a draw stops below it
}

void poses::start() {
  if (pose <= 0 || pose > kHighestPose) pose = engine::Random::range(1, kHighestPose);
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setInteger("pose", pose);
}

void poses::describe(engine::TypeBuilder<poses>& type) { type.field("pose", &poses::pose); }
