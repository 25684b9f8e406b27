#pragma once
// A stand-in for "MainMenu", enough to walk from the splash to a duel until the real menu
// replaces it: a play button on to the character selection.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Sequence.h"

class SoundManagerScript;

class MenuStandIn : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(MenuStandIn)
 public:
  SoundManagerScript* soundManager_Script = nullptr;

  void PlayButton_OnClick();  // on to "CarSelection"

  static void describe(engine::TypeBuilder<MenuStandIn>& type);
};

namespace scenes {

// Positions of the gameplay scenes in the scene list; the character selection draws one of them.
inline constexpr int kFirstDuelScene = 3;
inline constexpr int kDuelSceneCount = 3;

engine::SceneBuild buildMainMenuStandIn(engine::Scene& scene);

}  // namespace scenes
