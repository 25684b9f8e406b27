/*
 * Shows and hides the loading overlay by switching its background object, with isLoadingStart
 * following along. Both ways empty the bar, so a new load starts from nothing instead of from the
 * fill the last one left.
 */
#include "menus/LoadingScript.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

void LoadingScript::StartLoading() {
  engine::Debug::log("Loading");
  loadingfillbar->fillAmount = 0.0f;
  loadingBg->setActive(true);
  isLoadingStart = true;
}

void LoadingScript::StopLoading() {
  loadingfillbar->fillAmount = 0.0f;
  loadingBg->setActive(false);
  isLoadingStart = false;
}

void LoadingScript::describe(engine::TypeBuilder<LoadingScript>& type) {
  type.field("loadingBg", &LoadingScript::loadingBg)
      .field("isLoadingStart", &LoadingScript::isLoadingStart)
      .field("loadingfillbar", &LoadingScript::loadingfillbar)
      .field("progress", &LoadingScript::progress)
      .operation("StartLoading", &LoadingScript::StartLoading)
      .operation("StopLoading", &LoadingScript::StopLoading);
}
