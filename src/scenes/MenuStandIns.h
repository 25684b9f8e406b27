#pragma once
// A stand-in for "CarSelection", enough to walk from the level selection to a duel until the
// real character selection replaces it: a start button that picks a gameplay scene.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Sequence.h"

class LoadingScript;
class SoundManagerScript;

class CarSelectionStandIn : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CarSelectionStandIn)
 public:
  SoundManagerScript* soundManager_Script = nullptr;
  LoadingScript* loadingScript = nullptr;
  int carNo = 1;  // the character the duel will use

  void StartButton_OnClick();  // one of the gameplay scenes, in the background
  engine::Sequence LoadDuel();

  static void describe(engine::TypeBuilder<CarSelectionStandIn>& type);
};

namespace scenes {

// Positions of the gameplay scenes in the scene list; the start button draws one of them.
inline constexpr int kFirstDuelScene = 3;
inline constexpr int kDuelSceneCount = 3;

engine::SceneBuild buildCarSelectionStandIn(engine::Scene& scene);

}  // namespace scenes
