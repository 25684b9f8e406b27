#pragma once
// The build's scene list, in order: the first one is where the application starts.

#include <vector>

#include "engine/SceneManager.h"

namespace scenes {

// Positions of the gameplay scenes in the scene list; the character selection draws one of them.
inline constexpr int kFirstDuelScene = 3;
inline constexpr int kDuelSceneCount = 3;

std::vector<engine::SceneEntry> gameScenes();

}  // namespace scenes
