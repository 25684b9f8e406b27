#include "platform/ads/SimulatedAdNetwork.h"

#include <utility>

namespace platform {
namespace {

// Frame times are float sums: a wait of 0.5 s at 1/60 s frames must not slip a frame.
constexpr double kDueSlack = 1e-6;

const std::string kNoFill = "no fill";
// rewardedShowFailure() returns the address of this or one of the next two, and the queued event
// reads it at a later pump, so they need static storage.
const std::string kPlayFailure = "the video could not be played";
const std::string kNothingLoaded = "no video is loaded";
const std::string kViewOpen = "another advert is showing";

// Uses up one fill of the unit; false when it has none.
bool takeLoaded(std::map<std::string, int, std::less<>>& loaded, std::string_view unit) {
  auto it = loaded.find(unit);
  if (it == loaded.end()) return false;
  if (--it->second == 0) loaded.erase(it);
  return true;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdTimings timings, AdHandOff handOff)
    : timings_(timings), handOff_(handOff) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, or the worker could test its condition, miss the change and then sleep
    // through the notification, leaving join() waiting forever.
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

// Banners.

void SimulatedAdNetwork::createBanner(const BannerRequest& request) {
  lastBanner_ = request;
  banners_[request.adUnit].shown = true;
  const std::string unit = request.adUnit;
  const float height = static_cast<float>(request.maxHeight);
  answerLoad(
      fill_,
      [this, unit] {
        // The banner may have been destroyed while its load was pending; find() keeps the answer
        // from creating it again, though the loaded event still goes out.
        if (auto it = banners_.find(unit); it != banners_.end()) it->second.loaded = true;
      },
      [unit, height](AdEvents& e) { e.bannerLoaded.raise(unit, height); },
      [unit](AdEvents& e) { e.bannerFailed.raise(unit, kNoFill); });
}

void SimulatedAdNetwork::showBanner(std::string_view adUnit, bool show) {
  if (auto it = banners_.find(adUnit); it != banners_.end()) it->second.shown = show;
}

void SimulatedAdNetwork::destroyBanner(std::string_view adUnit) {
  if (auto it = banners_.find(adUnit); it != banners_.end()) banners_.erase(it);
}

bool SimulatedAdNetwork::bannerShown(std::string_view adUnit) const {
  auto it = banners_.find(adUnit);
  return it != banners_.end() && it->second.loaded && it->second.shown;
}

// Interstitials.

void SimulatedAdNetwork::requestInterstitial(const InterstitialRequest& request) {
  const std::string unit = request.adUnit;
  answerLoad(
      fill_, [this, unit] { ++interstitials_[unit]; },
      [unit](AdEvents& e) { e.interstitialLoaded.raise(unit); },
      [unit](AdEvents& e) { e.interstitialFailed.raise(unit, kNoFill); });
}

// An interstitial that cannot be shown is simply not shown: the game hears nothing of it.
void SimulatedAdNetwork::showInterstitial(std::string_view adUnit) {
  if (view_ || !takeLoaded(interstitials_, adUnit)) return;
  if (fill_ == AdFill::PlayFail) return;
  open(AdView::Kind::Interstitial, std::string(adUnit));
}

void SimulatedAdNetwork::destroyInterstitial(std::string_view adUnit) {
  if (auto it = interstitials_.find(adUnit); it != interstitials_.end()) interstitials_.erase(it);
}

// Rewarded videos.

void SimulatedAdNetwork::requestRewardedVideo(const RewardedVideoRequest& request) {
  lastRewarded_ = request;
  const std::string unit = request.adUnit;
  answerLoad(
      fill_, [this, unit] { ++videos_[unit]; }, [unit](AdEvents& e) { e.rewardedVideoLoaded.raise(unit); },
      [unit](AdEvents& e) { e.rewardedVideoFailed.raise(unit, kNoFill); });
}

void SimulatedAdNetwork::showRewardedVideo(std::string_view adUnit, std::string_view /*customData*/) {
  const std::string unit(adUnit);
  if (const std::string* error = rewardedShowFailure(adUnit)) {
    raiseNext([unit, error](AdEvents& e) { e.rewardedVideoFailedToPlay.raise(unit, *error); });
    return;
  }
  open(AdView::Kind::RewardedVideo, unit);
  raiseNext([unit](AdEvents& e) { e.rewardedVideoShown.raise(unit); });
}

// Why a rewarded video cannot play now, if it cannot. A video that was tried is used up.
const std::string* SimulatedAdNetwork::rewardedShowFailure(std::string_view adUnit) {
  if (videos_.find(adUnit) == videos_.end()) return &kNothingLoaded;
  if (view_) return &kViewOpen;
  takeLoaded(videos_, adUnit);
  return fill_ == AdFill::PlayFail ? &kPlayFailure : nullptr;
}

// The full-screen view.

void SimulatedAdNetwork::open(AdView::Kind kind, std::string adUnit) {
  const std::uint64_t id = nextViewId_++;
  view_ = AdView{kind, std::move(adUnit), id};
  if (timings_.watchSeconds < 0.0f) return;
  after(timings_.watchSeconds, [this, id]() -> Delivery {
    // With a 1 s watch time, view 1 opened at 0 s and closed by hand at 0.4 s leaves this answer
    // due at 1 s. If view 2 is open by then, the ids differ and it stays open; the empty Delivery
    // is dropped by pump().
    if (!view_ || view_->id != id) return {};  // closed by hand already
    return closeView();
  });
}

void SimulatedAdNetwork::close() {
  if (view_) raiseNext(closeView());
}

SimulatedAdNetwork::Delivery SimulatedAdNetwork::closeView() {
  // Needs an open view, which both callers check first. The event is returned, not raised: close()
  // queues it, and the timed answer gives it to pump().
  AdView closed = std::move(*view_);
  view_.reset();
  if (closed.kind == AdView::Kind::Interstitial) {
    return [unit = closed.adUnit](AdEvents& e) { e.interstitialDismissed.raise(unit); };
  }
  return [unit = closed.adUnit](AdEvents& e) { e.rewardedVideoClosed.raise(unit); };
}

// Scheduling on the network's clock.

void SimulatedAdNetwork::after(float seconds, Answer answer) {
  // clock_ stands where the last pump left it, so a 0.5 s load asked for at 2.0 is due at 2.5.
  due_.emplace(clock_ + seconds, std::move(answer));
}

void SimulatedAdNetwork::raiseNext(Delivery delivery) {
  after(0.0f, [delivery = std::move(delivery)] { return delivery; });
}

// The fill mode is the one in force when the game asked, whatever it is by the answer.
void SimulatedAdNetwork::answerLoad(AdFill mode, std::function<void()> fill, Delivery loaded,
                                    Delivery failed) {
  if (mode == AdFill::Silent) return;
  after(timings_.loadSeconds,
        [mode, fill = std::move(fill), loaded = std::move(loaded), failed = std::move(failed)]() -> Delivery {
          // A failed load leaves the state alone; a successful one records the fill before its
          // event is passed on, so a handler can show the advert at once.
          if (mode == AdFill::NoFill) return failed;
          fill();
          return loaded;
        });
}

// The hand-off.

void SimulatedAdNetwork::pump(float unscaledSeconds) {
  if (!initialising_) {
    initialising_ = true;
    // Filed before the clock moves, so the first frame counts towards the wait: at 0.1 s frames,
    // 0.5 s is up on the fifth pump.
    after(timings_.initSeconds, [] { return Delivery([](AdEvents& e) { e.sdkInitialized.raise(true); }); });
  }
  clock_ += unscaledSeconds;

  std::vector<Delivery> batch;
  while (!due_.empty() && due_.begin()->first <= clock_ + kDueSlack) {
    Answer answer = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    if (Delivery delivery = answer()) batch.push_back(std::move(delivery));
  }
  if (!batch.empty()) handOver(std::move(batch));
  // Handlers run here, after the loop over due_, so whatever they ask for is answered by a later
  // pump at the earliest, even with no delay.
  mainThread_.drain();
}

// Waits until the worker has raised the whole batch, so the frame that made the answers is the
// frame that delivers them, however the threads are scheduled.
void SimulatedAdNetwork::handOver(std::vector<Delivery> batch) {
  if (handOff_ == AdHandOff::Direct) {
    for (auto& delivery : batch) raiseOnMainThread(std::move(delivery));
    return;
  }
  if (!worker_.joinable()) worker_ = std::thread(&SimulatedAdNetwork::relay, this);
  std::unique_lock lock(mutex_);
  handedOver_ += batch.size();
  for (auto& delivery : batch) inbox_.push_back(std::move(delivery));
  changed_.notify_all();
  // The counters are running totals: after 3 earlier events, a batch of 2 makes handedOver_ 5, and
  // this waits for raised_ to reach 5. Waiting releases mutex_, which the worker needs to take the
  // inbox.
  changed_.wait(lock, [this] { return raised_ == handedOver_; });
}

void SimulatedAdNetwork::relay() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
    if (inbox_.empty()) return;  // stopping, with nothing left to carry
    std::vector<Delivery> batch = std::move(inbox_);
    inbox_.clear();
    lock.unlock();
    for (auto& delivery : batch) raiseOnMainThread(std::move(delivery));
    lock.lock();
    // Counted only after the whole batch is posted; counting sooner would let pump() drain the
    // queue while events were still on their way.
    raised_ += batch.size();
    changed_.notify_all();
  }
}

void SimulatedAdNetwork::raiseOnMainThread(Delivery delivery) {
  // The worker only queues this call; events_ is used when the main thread drains it, so the
  // subscriber lists need no lock.
  mainThread_.post([this, delivery = std::move(delivery)] { delivery(events_); });
}

}  // namespace platform
