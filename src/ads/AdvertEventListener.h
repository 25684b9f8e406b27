#pragma once
// Turns the advertising SDK's events into the game's effects: the first adverts once the SDK is
// ready, the rewarded video's readiness for the duel and the character screen, and their rewards.
// It also pumps the SDK once a frame, so its events arrive in this behaviour's frame step.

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
  void update() override;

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

  // The enabled listener that pumps the SDK this run; with several in a scene, only one does.
  static inline AdvertEventListener* pumping_ = nullptr;
};
