#pragma once
// The duel content that the match controller's start needs and a driving stage lacks: one hidden
// fighter for every character number, seven hidden opponents with their spawn points, and hidden
// stand-ins for the duel screen's icons, buttons and dialogs. Everything sits under inactive
// holders, so placing the "fighters" at start wakes none of them.

#include "engine/Scene.h"

namespace engine {
class GameObject;
}  // namespace engine

class GameOverScript;
class GamePlay_Script;

namespace scenes {

// Fills the match controller's duel lists and duel-screen references; `canvas` takes the hidden
// widgets.
void addDuelStandIns(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match,
                     GameOverScript& gameOver);

}  // namespace scenes
