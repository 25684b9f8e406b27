#pragma once
// A built scene is checked before it runs, so a forgotten reference fails the load in one line
// instead of crashing on the first frame:
//
//   SCENE GamePlay: PlayerScript.Power is not set
//
// Every behaviour the reflection knows is checked, on active and inactive objects alike: each
// reference field (an object or a component) must hold something unless its description marks it
// `.optional()` or it belongs to a part that its scene does not give the behaviour, and each of the
// type's own `check`s must pass.

#include "engine/SceneManager.h"

namespace engine {

class Scene;

// Throws SceneError for the first fault in scene order.
void checkScene(const Scene& scene);

// The builder's steps and progress, then the check: a scene is complete once it has passed.
SceneBuild checkedBuild(Scene& scene, SceneBuild build);

}  // namespace engine
