#pragma once
// The build's scene list, in order: the first one is where the application starts.

#include <vector>

#include "engine/SceneManager.h"

namespace scenes {

std::vector<engine::SceneEntry> gameScenes();

}  // namespace scenes
