#pragma once
// The scene the application opens on: a title card and the opening sound; it hands over to the
// main menu by itself.

#include "engine/SceneManager.h"

namespace scenes {

engine::SceneBuild buildSplash(engine::Scene& scene);

}  // namespace scenes
