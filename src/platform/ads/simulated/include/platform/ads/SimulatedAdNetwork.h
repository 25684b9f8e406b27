#pragma once
// An advertising network that lives in the process, since no real one can be reached. It answers
// by its fill mode (setFill), read at each request and show: loads fill after a delay, or fail, or
// never answer; shows open a full-screen view that a tap closes (close()), or that closes by
// itself after a watch time.
//
// Its clock is the unscaled frame time the main thread pumps in, so a scripted run at fixed
// frames gets the same events at the same frames every time. The events still cross threads:
// each frame's answers go to the network's worker thread, which raises them into the main
// thread's queue, and pump() delivers them once the worker has handed them all over. Where there
// are no threads (the browser build) pump() posts them to that queue itself: the same events in
// the same order on the same frames.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdFill.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/MainThreadQueue.h"

namespace platform {

enum class AdHandOff { WorkerThread, Direct };
#ifdef __EMSCRIPTEN__
inline constexpr AdHandOff kPlatformHandOff = AdHandOff::Direct;  // a thread would need -pthread
#else
inline constexpr AdHandOff kPlatformHandOff = AdHandOff::WorkerThread;
#endif

struct SimulatedAdTimings {
  float initSeconds = 0.5f;   // from the first pump to "SDK initialised"
  float loadSeconds = 0.5f;   // from a request to its answer
  float watchSeconds = 1.0f;  // a view closes by itself after this; negative: only close() does
};

// A full-screen advert being shown, for a window to draw over the game.
struct AdView {
  enum class Kind { Interstitial, RewardedVideo };
  Kind kind;
  std::string adUnit;
  std::uint64_t id;  // tells a reopened view from the one a pending auto-close was meant for
};

class SimulatedAdNetwork final : public AdSdk {
 public:
  explicit SimulatedAdNetwork(SimulatedAdTimings timings = {}, AdHandOff handOff = kPlatformHandOff);
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  std::string_view networkName() const override { return "simulated"; }

  void createBanner(const BannerRequest& request) override;
  void showBanner(std::string_view adUnit, bool show) override;
  void destroyBanner(std::string_view adUnit) override;

  void requestInterstitial(const InterstitialRequest& request) override;
  void showInterstitial(std::string_view adUnit) override;
  void destroyInterstitial(std::string_view adUnit) override;

  void requestRewardedVideo(const RewardedVideoRequest& request) override;
  void showRewardedVideo(std::string_view adUnit, std::string_view customData) override;

  AdEvents& events() override { return events_; }
  void pump(float unscaledSeconds) override;

  // From the next request or show on (the runner's `ads` command, tests). Main thread.
  void setFill(AdFill mode) { fill_ = mode; }
  AdFill fill() const { return fill_; }

  // What a window draws: the open view, and whether a loaded banner is on screen.
  const std::optional<AdView>& view() const { return view_; }
  bool bannerShown(std::string_view adUnit) const;
  // The view's close control.
  void close();

  // What the game last asked for, for tests and the window's advert placeholder.
  const std::optional<RewardedVideoRequest>& lastRewardedRequest() const { return lastRewarded_; }
  const std::optional<BannerRequest>& lastBannerRequest() const { return lastBanner_; }

 private:
  using Delivery = std::function<void(AdEvents&)>;
  // Runs on the main thread when due: updates the network's state, returns the event to raise.
  using Answer = std::function<Delivery()>;

  struct Banner {
    bool loaded = false;
    bool shown = false;
  };

  void after(float seconds, Answer answer);
  void raiseNext(Delivery delivery);
  void answerLoad(AdFill mode, std::function<void()> fill, Delivery loaded, Delivery failed);
  const std::string* rewardedShowFailure(std::string_view adUnit);
  void open(AdView::Kind kind, std::string adUnit);
  Delivery closeView();
  void handOver(std::vector<Delivery> batch);
  void relay();
  void raiseOnMainThread(Delivery delivery);

  SimulatedAdTimings timings_;
  AdHandOff handOff_;
  AdEvents events_;
  MainThreadQueue mainThread_;

  // Main thread only.
  AdFill fill_ = AdFill::Fill;
  double clock_ = 0.0;
  bool initialising_ = false;
  std::multimap<double, Answer> due_;  // equal times keep the order they were asked in
  std::map<std::string, Banner, std::less<>> banners_;
  // Fills not yet shown, per ad unit: a count, since the game asks for far more than it shows and
  // an entry per fill would pile up over a long session.
  using LoadedCount = std::map<std::string, int, std::less<>>;
  LoadedCount interstitials_;
  LoadedCount videos_;
  std::optional<AdView> view_;
  std::uint64_t nextViewId_ = 1;
  std::optional<RewardedVideoRequest> lastRewarded_;
  std::optional<BannerRequest> lastBanner_;

  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Delivery> inbox_;
  std::uint64_t handedOver_ = 0;
  std::uint64_t raised_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // started with the first answer
};

}  // namespace platform
