#include "platform/ads/AdSdk.h"

#include "platform/Services.h"

namespace platform {
namespace {

// What the game talks to until a front door installs a network: nothing ever loads, so no
// advert is ever shown and no event is raised.
class NoAdNetwork final : public AdSdk {
 public:
  std::string_view networkName() const override { return "none"; }
  void createBanner(const BannerRequest&) override {}
  void showBanner(std::string_view, bool) override {}
  void destroyBanner(std::string_view) override {}
  void requestInterstitial(const InterstitialRequest&) override {}
  void showInterstitial(std::string_view) override {}
  void destroyInterstitial(std::string_view) override {}
  void requestRewardedVideo(const RewardedVideoRequest&) override {}
  void showRewardedVideo(std::string_view, std::string_view) override {}
  AdEvents& events() override { return events_; }
  void pump(float) override {}

 private:
  AdEvents events_;
};

}  // namespace

AdSdk& adSdk() {
  if (AdSdk* installed = services().ads) return *installed;
  static NoAdNetwork none;
  return none;
}

}  // namespace platform
