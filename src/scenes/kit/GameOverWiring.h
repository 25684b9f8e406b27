#pragma once
// What a scene's game-over flow is wired to: its dialogs, their texts and the screens it hides.
// The duel rooms and the driving stage fill this from their own screens; the effects it spawns
// are the same everywhere.

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameOverScript;
class GamePlay_Script;
class LoadingScript;
class SoundManagerScript;

namespace scenes {

// The dialogs that end a duel or a stage, with the texts the flow writes.
struct OutcomeDialogs {
  engine::GameObject* win = nullptr;
  engine::GameObject* lose = nullptr;
  engine::GameObject* revive = nullptr;
  engine::GameObject* rateUs = nullptr;
  engine::Text* title = nullptr;  // the game-over title
  engine::Text* winReward = nullptr;
  engine::Text* winTotal = nullptr;
  engine::Text* loseReward = nullptr;
  engine::Text* loseTotal = nullptr;
};

struct GameOverParts {
  engine::GameObject* timeUp = nullptr;           // "TimeUp1": the extra time's notice
  engine::GameObject* drivingControls = nullptr;  // "rcc_UI"
  engine::GameObject* screen = nullptr;           // the play screen the dialogs replace
  engine::GameObject* storyEnd = nullptr;         // the stage's; a duel has none
  OutcomeDialogs outcome;
};

void wireGameOver(GameOverScript& gameOver, SoundManagerScript& sounds, LoadingScript& overlay,
                  GamePlay_Script& match, const GameOverParts& parts);

}  // namespace scenes
