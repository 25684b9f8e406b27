/*
 * Adds up frame time until it passes a delay drawn at random in start, then switches the
 * character's animator off if it has one.
 */
#include "duel/RagDoll.h"

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

void RagDoll::start() { time = engine::Random::range(1.0f, 4.0f); }

void RagDoll::update() {
  counter += engine::Time::deltaTime();
  if (counter <= time) return;
  // Repeats on every later frame, so an animator switched on again would not stay on.
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setEnabled(false);
}

void RagDoll::describe(engine::TypeBuilder<RagDoll>&) {}
