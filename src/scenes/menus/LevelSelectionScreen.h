#pragma once
// The level selection's interface on the same canvas as the main menu, hidden until Play: the
// picked level's picture and its number, difficulty and day or night badge in two panels either
// side of the advert banner, and below them a tray with the ten level cards on a sliding strip of
// four pages behind a window one page wide, the page buttons, Back and Start, and the lock dialog.

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class LevelSelectionScript;

namespace scenes {

struct LevelSelectionScreen {
  engine::GameObject* root = nullptr;   // the selection interface
  engine::ClipPlayer* clips = nullptr;  // "SelectionAnimaation", played whenever it shows
  engine::GameObject* lockDialog = nullptr;
  std::vector<engine::GameObject*> locks;  // by level number − 1
  engine::GameObject* cardArea = nullptr;
  engine::GameObject* strip = nullptr;
  engine::Image* bigPicture = nullptr;
  std::vector<std::string> bigPictures;  // picture names by level number − 1
  engine::Transform* highlight = nullptr;
  engine::Transform* firstCard = nullptr;
  engine::Image* previousPage = nullptr;
  engine::Image* nextPage = nullptr;
  engine::Text* levelNumber = nullptr;
  engine::Text* difficulty = nullptr;
  engine::Text* pickedNumber = nullptr;
  engine::Image* dayOrNight = nullptr;
};

// Every button and card bound to `selection`.
LevelSelectionScreen buildLevelSelectionScreen(engine::Scene& scene, engine::GameObject& canvas,
                                               LevelSelectionScript& selection);

// Where each card sits on the strip, whose page 0 shows with the strip at x = 100: three cards on
// each of the first two pages and two on each of the last two, 730 units apart.
float cardStripX(int levelNumber);

}  // namespace scenes
