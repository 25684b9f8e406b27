#pragma once
// The duel's on-screen interface on a 1920x1080 reference canvas: health bars with portraits at
// the top corners, cash at the top centre, pause and back at the top right, the aim control with
// its accuracy bar and power meter at the bottom centre, the upgrade buttons at the bottom left.

#include "engine/Scene.h"

namespace engine {
class Button;
class ClipPlayer;
class GameObject;
class Image;
class PointerEvents;
class Slider;
class Text;
}  // namespace engine

class GamePlay_Script;
class TapToAim;

namespace scenes {

struct DuelScreen {
  engine::GameObject* root = nullptr;           // hidden when the win or lose dialog shows
  engine::ClipPlayer* controlsInOut = nullptr;  // "GPAnimation"
  engine::Slider* playerHealth = nullptr;       // the player's bar, kept by the opponent fighter
  engine::Text* playerHealthText = nullptr;     // its clip player pops it on a health purchase
  engine::Slider* opponentHealth = nullptr;     // kept by the player fighter
  engine::Text* opponentHealthText = nullptr;
  engine::GameObject* playerIcon = nullptr;
  engine::GameObject* opponentIcon = nullptr;
  engine::Text* cash = nullptr;
  engine::GameObject* controls = nullptr;  // aim control and power meter
  engine::PointerEvents* aimControl = nullptr;
  TapToAim* tapToAim = nullptr;              // between the aim control and its handlers, with tap-to-aim on
  engine::GameObject* accuracyUI = nullptr;  // accuracy bar, cursor and slap strength
  engine::Image* accuracyCursor = nullptr;   // its local x is the aim
  engine::ClipPlayer* accuracySweep = nullptr;  // "Accuracy", on while the pointer is held
  engine::Text* slapStrength = nullptr;         // its clip player pops it on a hand-power purchase
  engine::Slider* power = nullptr;
  engine::ClipPlayer* powerCursor = nullptr;  // "Cursor", scrubbed by the power value
  // The bands' names and limits over the accuracy bar and the power meter; built only with the
  // colour-safe switch on.
  engine::GameObject* accuracyBandNames = nullptr;
  engine::GameObject* powerBandNames = nullptr;
  engine::GameObject* hitHarder = nullptr;  // power messages: Low, Ultra, High, Med
  engine::GameObject* nasty = nullptr;
  engine::GameObject* ouch = nullptr;
  engine::GameObject* meh = nullptr;
  engine::Button* healthButton = nullptr;
  engine::Button* handPowerButton = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Button* backButton = nullptr;
};

// Builds the screen under `canvas` with its buttons, aim control and power meter bound to `match`,
// as the comfort switches in force ask (platform::presentationSettings()).
DuelScreen buildDuelScreen(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match);

}  // namespace scenes
