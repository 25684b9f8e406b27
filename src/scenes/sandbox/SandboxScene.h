#pragma once
// A workshop scene with what the game has so far: a ragdoll character that can fall and stand,
// a character whose controller stops by itself, the sound manager, a spinning widget, triggers.

#include "engine/SceneManager.h"

namespace scenes {

engine::SceneBuild buildSandbox(engine::Scene& scene);

}  // namespace scenes
