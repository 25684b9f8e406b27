#pragma once
// The main menu's interface on a 1920x1080 reference canvas, laid out around the advert banner
// (672x560 reference pixels at the top centre): the title, Play, Settings and Drive down the left, the
// reward button at the top right, the link buttons and Exit along the bottom; and its settings
// and exit dialogs, which sit in the lower half, below the banner; the settings dialog holds the
// comfort switches too.

#include <string_view>

#include "engine/Scene.h"

namespace engine {
class Button;
class ClipPlayer;
class GameObject;
class Text;
}  // namespace engine

class AccessibilitySwitches;
class MainMenuScript;
class StageEntry;

namespace scenes {

// The links the menu's link buttons open, as the scene binds them.
struct MenuLinks {
  std::string_view moreGames;
  std::string_view rateUs;
  std::string_view social;
  std::string_view moreApps;
};
MenuLinks menuLinks();

struct MainMenuScreen {
  engine::GameObject* root = nullptr;   // the main-menu interface
  engine::ClipPlayer* clips = nullptr;  // "MMAnimation" on it
  engine::Text* rewardText = nullptr;
  engine::GameObject* settingsDialog = nullptr;
  engine::GameObject* exitDialog = nullptr;
  engine::Button* soundSwitch = nullptr;
  engine::Button* vibrationSwitch = nullptr;
  AccessibilitySwitches* comfortSwitches = nullptr;  // on the settings dialog
};

// The interface under `canvas`, the dialogs under `dialogCanvas`; every button bound to `menu`
// but Drive, which `stage` serves.
MainMenuScreen buildMainMenuScreen(engine::Scene& scene, engine::GameObject& canvas,
                                   engine::GameObject& dialogCanvas, MainMenuScript& menu, StageEntry& stage);

}  // namespace scenes
