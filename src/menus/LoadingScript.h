#pragma once
// The loading overlay each menu and gameplay scene carries. Other behaviours show and hide it;
// their loaders write the bar and the percentage through showLoadingProgress.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/ui/Widget.h"

class LoadingScript : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(LoadingScript)
 public:
  engine::GameObject* loadingBg = nullptr;
  bool isLoadingStart = false;
  engine::Image* loadingfillbar = nullptr;
  engine::Text* progress = nullptr;

  // Both leave the percentage text as it was: a loader without progress shows it as the scene set it.
  void StartLoading();
  void StopLoading();

  static void describe(engine::TypeBuilder<LoadingScript>& type);
};
