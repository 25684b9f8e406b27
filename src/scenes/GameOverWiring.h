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

struct GameOverParts {
  engine::GameObject* timeUp = nullptr;           // "TimeUp1": the extra time's notice
  engine::GameObject* drivingControls = nullptr;  // "rcc_UI"
  engine::GameObject* screen = nullptr;           // the play screen the dialogs replace
  engine::GameObject* lose = nullptr;
  engine::GameObject* win = nullptr;
  engine::GameObject* storyEnd = nullptr;
  engine::GameObject* revive = nullptr;
  engine::GameObject* rateUs = nullptr;
  engine::Text* title = nullptr;
  engine::Text* loseReward = nullptr;
  engine::Text* loseTotal = nullptr;
  engine::Text* winReward = nullptr;
  engine::Text* winTotal = nullptr;
};

void wireGameOver(GameOverScript& gameOver, SoundManagerScript& sounds, LoadingScript& overlay,
                  GamePlay_Script& match, const GameOverParts& parts);

}  // namespace scenes
