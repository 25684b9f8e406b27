#pragma once
// The advertising SDK as the game's advert facade sees it: banners, interstitials and rewarded
// videos by ad unit, and the events they raise. Its calls come from the main thread only, and
// its events reach subscribers on the main thread, inside pump().

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdEvents.h"

namespace platform {

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

struct BannerRequest {
  std::string adUnit;
  BannerPosition position = BannerPosition::TopCenter;
  int maxWidth = 320;
  int maxHeight = 50;
};

// Every member has an initialiser, so a request can name only what it sets.
struct InterstitialRequest {
  std::string adUnit;
  std::string keywords{};
  std::string userDataKeywords{};
};

struct RewardedVideoRequest {
  std::string adUnit;
  std::vector<std::string> mediationSettings{};
  std::string keywords{};
  std::string userDataKeywords{};
  double latitude = 0.0;
  double longitude = 0.0;
  std::string customerId{};
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  // The advertising network's own name, as it wants it in request keywords.
  virtual std::string_view networkName() const = 0;

  virtual void createBanner(const BannerRequest& request) = 0;
  virtual void showBanner(std::string_view adUnit, bool show) = 0;
  virtual void destroyBanner(std::string_view adUnit) = 0;

  virtual void requestInterstitial(const InterstitialRequest& request) = 0;
  virtual void showInterstitial(std::string_view adUnit) = 0;
  virtual void destroyInterstitial(std::string_view adUnit) = 0;

  virtual void requestRewardedVideo(const RewardedVideoRequest& request) = 0;
  virtual void showRewardedVideo(std::string_view adUnit, std::string_view customData) = 0;

  virtual AdEvents& events() = 0;

  // Main thread, once a frame: delivers the events that have arrived since the last call.
  // `unscaledSeconds` is the frame's unscaled time, for an SDK that keeps time by frames.
  virtual void pump(float unscaledSeconds) = 0;
};

// The SDK the game talks to: the installed context's (platform/Services.h), else one that never
// fills.
AdSdk& adSdk();

}  // namespace platform
