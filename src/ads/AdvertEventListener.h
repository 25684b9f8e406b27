#pragma once
// Turns the advertising SDK's events into the game's effects: the first adverts once the SDK is
// ready, the rewarded video's readiness for the duel and the character screen, and their rewards.
// The SDK's events arrive in the frame's services step (engine/Engine.h), which pumpSdk is, while
// a listener is enabled.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"

class GamePlay_Script;
class CarSelectionScript;

class AdvertEventListener : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(AdvertEventListener)
 public:
  GamePlay_Script* _GameController = nullptr;        // may be empty
  CarSelectionScript* carSelectionScript = nullptr;  // may be empty

  void onEnable() override;   // subscribes to all eleven events
  void onDisable() override;  // withdraws them

  // The engine's services step: the SDK delivers what has arrived, on the main thread, while an
  // enabled listener hears it; a scene without one (the driving stage) keeps the SDK's clock still.
  static void pumpSdk(float unscaledDelta);

  void OnSdkInitializedEvent(bool isinitial);
  void OnAdLoadedEvent(const std::string& adUnitId, float height);
  void OnAdFailedEvent(const std::string& adUnitId, const std::string& error);
  void OnInterstitialLoadedEvent(const std::string& adUnitId);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
  void OnInterstitialDismissedEvent(const std::string& adUnitId);
  void OnRewardedVideoLoadedEvent(const std::string& adUnitId);
  void OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoClosedEvent(const std::string& adUnitId);
  void OnRewardedVideoShownEvent(const std::string& adUnitId);

  void AdFailed(const std::string& adUnitId, const std::string& action, const std::string& error);
  engine::Sequence LoadVideo_Delay();

  static void describe(engine::TypeBuilder<AdvertEventListener>& type);

 private:
  void subscribe();
  void unsubscribe();

  static inline int enabled_ = 0;  // listeners between onEnable and onDisable
};
