#pragma once
// The effect templates of the duel. There is no particle system: an effect is a small burst of
// lit sparks around its root, so the window flashes where it lands, and, for the hits and the
// upgrades, a spray of pieces that fly out and shrink away (SparkBurst).

#include "engine/Prefab.h"

namespace presentation {

// At a fighter's face when a slap lands; the fighters remove each copy after 2 s.
engine::Prefab slapHitEffect();
// Around the player when an upgrade is bought; each copy removes itself.
engine::Prefab healthUpgradeEffect();
engine::Prefab powerUpgradeEffect();
// At a win: confetti that the game-over flow removes after 5 s, and a glow that stays.
engine::Prefab winEffect();
engine::Prefab levelCompleteEffect();

}  // namespace presentation
