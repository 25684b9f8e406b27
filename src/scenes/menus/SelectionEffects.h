#pragma once
// The character screen's effect templates: confetti round the stand when a character is bought,
// and coins bursting from the cash display when a video pays. Each copy plays its clip as it
// appears and removes itself.

#include "engine/Prefab.h"

namespace scenes {

// 3D, under a point at the bought character's chest.
engine::Prefab unlockEffect();
// Widgets, under the cash text.
engine::Prefab cashRewardEffect();

}  // namespace scenes
