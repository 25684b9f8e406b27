#pragma once
// "CarSelection": the showroom where the player picks, buys and starts with a character. The seven
// characters of the duel take turns on a stand at the left of the screen, their numbers and the
// buy or play button at the right; the menu banner keeps the top centre for itself.

#include "engine/SceneManager.h"

namespace scenes {

engine::SceneBuild buildCarSelection(engine::Scene& scene);

}  // namespace scenes
