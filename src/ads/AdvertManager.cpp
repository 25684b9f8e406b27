/*
 * Passes the game's banner, interstitial and rewarded video requests to the SDK, filling in the ad
 * units and fixed request details. Each operation writes its trace before it calls the SDK, so the
 * trace shows the attempt, not its outcome. Nothing here waits for a result or keeps load state.
 */
#include "ads/AdvertManager.h"

#include <string_view>

#include "engine/Debug.h"
#include "engine/Trace.h"
#include "platform/ads/AdSdk.h"

namespace {

constexpr int kBannerMaxWidth = 336;
constexpr int kBannerMaxHeight = 280;
// A fixed place, deliberately not the device's position.
constexpr double kRequestLatitude = 37.7833;
constexpr double kRequestLongitude = 122.4167;
constexpr const char* kCustomerId = "customer101";

void report(std::string_view operation) { engine::trace("ad", operation); }

std::string slotName(const std::string& adUnit) {
  // Compares addresses, not text, so the reference must come unbroken from the caller: passing
  // interstitial_GO itself gives "interstitial_GO" even if both slots hold "u1", while a copy of
  // it falls through and gives "u1".
  if (&adUnit == &AdvertManager::interstitial_MM) return "interstitial_MM";
  if (&adUnit == &AdvertManager::interstitial_GO) return "interstitial_GO";
  return adUnit;
}

void report(std::string_view operation, const std::string& adUnit) {
  engine::trace("ad", std::string(operation) + " " + slotName(adUnit));
}

}  // namespace

void AdvertManager::CreateBanner() {
  report("CreateBanner");
  platform::adSdk().createBanner(
      {bannerAd_Id, platform::BannerPosition::TopCenter, kBannerMaxWidth, kBannerMaxHeight});
}

void AdvertManager::ShowBanner() {
  report("ShowBanner");
  // Showing and hiding are one SDK call with a different flag; neither creates nor destroys the
  // banner.
  platform::adSdk().showBanner(bannerAd_Id, true);
}

void AdvertManager::HideBanner() {
  report("HideBanner");
  platform::adSdk().showBanner(bannerAd_Id, false);
}

void AdvertManager::DestoryBanner() {
  report("DestoryBanner");
  platform::adSdk().destroyBanner(bannerAd_Id);
}

void AdvertManager::Load_Interstitial(const std::string& adUnit) {
  report("Load_Interstitial", adUnit);
  platform::adSdk().requestInterstitial({adUnit, "", ""});
}

void AdvertManager::Show_interstitial(const std::string& adUnit) {
  report("Show_interstitial", adUnit);
  platform::adSdk().showInterstitial(adUnit);
}

void AdvertManager::Destory_interstitial(const std::string& adUnit) {
  report("Destory_interstitial", adUnit);
  platform::adSdk().destroyInterstitial(adUnit);
}

void AdvertManager::Load_RewardedVideo() {
  report("Load_RewardedVideo");
  engine::Debug::log("requesting rewarded video with AdUnit: " + RewardedVideo_ID);
  platform::AdSdk& sdk = platform::adSdk();
  platform::RewardedVideoRequest request;
  request.adUnit = RewardedVideo_ID;
  // The network's name comes from the SDK in use, so the keywords follow whichever one is behind
  // adSdk().
  request.keywords = "rewarded, video, " + std::string(sdk.networkName());
  request.latitude = kRequestLatitude;
  request.longitude = kRequestLongitude;
  request.customerId = kCustomerId;
  sdk.requestRewardedVideo(request);
}

void AdvertManager::Show_RewardedVideo() {
  report("Show_RewardedVideo");
  platform::adSdk().showRewardedVideo(RewardedVideo_ID, "");
}
