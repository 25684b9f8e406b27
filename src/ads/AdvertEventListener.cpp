#include "ads/AdvertEventListener.h"

#include "ads/AdvertManager.h"
#include "duel/GamePlay_Script.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "menus/CarSelectionScript.h"
#include "platform/ads/AdSdk.h"

namespace {

using L = AdvertEventListener;

// The subscriptions, in the order they are made and withdrawn.
template <class F>
void eachSubscription(platform::AdEvents& e, F&& f) {
  // Subscribing and unsubscribing both walk this list, so an event added here is also withdrawn.
  // Each handler's parameters must accept what its event sends, since the arguments are passed
  // straight on.
  f(e.bannerLoaded, &L::OnAdLoadedEvent);
  f(e.bannerFailed, &L::OnAdFailedEvent);
  f(e.interstitialLoaded, &L::OnInterstitialLoadedEvent);
  f(e.interstitialFailed, &L::OnInterstitialFailedEvent);
  f(e.interstitialDismissed, &L::OnInterstitialDismissedEvent);
  f(e.rewardedVideoLoaded, &L::OnRewardedVideoLoadedEvent);
  f(e.rewardedVideoFailed, &L::OnRewardedVideoFailedEvent);
  f(e.rewardedVideoFailedToPlay, &L::OnRewardedVideoFailedToPlayEvent);
  f(e.rewardedVideoClosed, &L::OnRewardedVideoClosedEvent);
  f(e.rewardedVideoShown, &L::OnRewardedVideoShownEvent);
  f(e.sdkInitialized, &L::OnSdkInitializedEvent);
}

}  // namespace

void AdvertEventListener::onEnable() {
  subscribe();
  ++enabled_;
}

void AdvertEventListener::onDisable() {
  unsubscribe();
  --enabled_;
}

void AdvertEventListener::pumpSdk(float unscaledDelta) {
  if (enabled_ > 0) platform::adSdk().pump(unscaledDelta);
}

void AdvertEventListener::subscribe() {
  eachSubscription(platform::adSdk().events(), [this](auto& event, auto handler) {
    // The events carry different argument lists, so a generic lambda forwards whatever arrives to
    // the member function. It captures this, and the same pointer is the key by which unsubscribe
    // finds the entry again.
    event.subscribe(this, [this, handler](const auto&... args) { (this->*handler)(args...); });
  });
}

void AdvertEventListener::unsubscribe() {
  eachSubscription(platform::adSdk().events(), [this](auto& event, auto) { event.unsubscribe(this); });
}

void AdvertEventListener::OnSdkInitializedEvent(bool /*isinitial*/) {
  AdvertManager::CreateBanner();
  // Only this interstitial slot is loaded here; interstitial_GO is not requested by this handler.
  AdvertManager::Load_Interstitial(AdvertManager::interstitial_MM);
  AdvertManager::Load_RewardedVideo();
}

void AdvertEventListener::OnAdLoadedEvent(const std::string& adUnitId, float /*height*/) {
  engine::Debug::log("Banner is Created with adUnit: " + adUnitId);
}

void AdvertEventListener::OnAdFailedEvent(const std::string& adUnitId, const std::string& error) {
  AdFailed(adUnitId, "load banner", error);
}

void AdvertEventListener::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/) {}

void AdvertEventListener::OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error) {
  AdFailed(adUnitId, "load interstitial", error);
}

void AdvertEventListener::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/) {}

void AdvertEventListener::OnRewardedVideoLoadedEvent(const std::string& adUnitId) {
  engine::Debug::log("Rewarded Video is Loaded with ad Unit: " + adUnitId);
  // Readiness is a flag for the duel, but a button made visible on the character screen.
  if (_GameController) _GameController->rewardedVideoLoaded = true;
  if (carSelectionScript) carSelectionScript->videoButton->setActive(true);
}

void AdvertEventListener::OnRewardedVideoFailedEvent(const std::string& adUnitId, const std::string& error) {
  AdFailed(adUnitId, "load rewarded video", error);
  if (_GameController) _GameController->rewardedVideoLoaded = false;
}

void AdvertEventListener::OnRewardedVideoFailedToPlayEvent(const std::string& adUnitId,
                                                           const std::string& error) {
  AdFailed(adUnitId, "play rewarded video", error);
  // The player was promised a revive: it is not the player's fault the video did not play.
  if (_GameController) _GameController->VideoReward();
  // The reward is granted first and does not wait for the new request, which follows in a sequence
  // of its own.
  startSequence(LoadVideo_Delay());
}

void AdvertEventListener::OnRewardedVideoClosedEvent(const std::string& /*adUnitId*/) {}

// The reward comes when the video starts: closing it at once still pays.
void AdvertEventListener::OnRewardedVideoShownEvent(const std::string& /*adUnitId*/) {
  if (_GameController) _GameController->VideoReward();
  if (carSelectionScript) carSelectionScript->AfterVideo();
}

void AdvertEventListener::AdFailed(const std::string& adUnitId, const std::string& action,
                                   const std::string& error) {
  // The action is a verb phrase that completes the sentence: "load banner" with unit "u1" and
  // error "no fill" logs "Error: Failed to load banner ad unit u1: no fill". An empty error drops
  // the colon too.
  std::string text = "Failed to " + action + " ad unit " + adUnitId;
  if (!error.empty()) text += ": " + error;
  engine::Debug::log("Error: " + text);
}

engine::Sequence AdvertEventListener::LoadVideo_Delay() {
  co_await engine::wait(2.0f);
  AdvertManager::Load_RewardedVideo();
}

void AdvertEventListener::describe(engine::TypeBuilder<AdvertEventListener>& type) {
  // Each is there only in its own scene: the duel's match controller, the character selection.
  type.field("_GameController", &L::_GameController)
      .optional()
      .field("carSelectionScript", &L::carSelectionScript)
      .optional();
  // Six of the eleven handlers are registered by name. The banner pair and the three other failure
  // handlers are reached through their subscriptions, not through this table.
  type.operation("OnSdkInitializedEvent", &L::OnSdkInitializedEvent)
      .operation("OnInterstitialLoadedEvent", &L::OnInterstitialLoadedEvent)
      .operation("OnInterstitialDismissedEvent", &L::OnInterstitialDismissedEvent)
      .operation("OnRewardedVideoLoadedEvent", &L::OnRewardedVideoLoadedEvent)
      .operation("OnRewardedVideoClosedEvent", &L::OnRewardedVideoClosedEvent)
      .operation("OnRewardedVideoShownEvent", &L::OnRewardedVideoShownEvent);
}
