#pragma once
// The scene "MainMenu": the main menu and the level selection as two interfaces of one scene,
// over a room where two fighters wait at a table, with the settings and exit dialogs, the loading
// overlay and the advert listener.

#include "engine/SceneManager.h"

namespace scenes {

engine::SceneBuild buildMainMenu(engine::Scene& scene);

}  // namespace scenes
