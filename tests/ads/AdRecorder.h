/*
 * Gives advert tests a readable log of callbacks: the constructor hooks a lambda onto each event,
 * the lambda formats its arguments, and note() stamps the line with the current frame. Only pump()
 * moves the frame count, so a test that pumps the SDK directly leaves the stamps behind. The
 * recorder's own address is the subscription key, and the destructor takes each subscription back
 * with it. The events object must therefore outlive the recorder.
 */
#pragma once
// Subscribes to every advert event and writes each one down as "<frame> <event> <args>", the
// frame being the number of pumps so far.

#include <functional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdSdk.h"

namespace test {

class AdRecorder {
 public:
  explicit AdRecorder(platform::AdEvents& events) : events_(events) {
    events.bannerLoaded.subscribe(this, [this](const std::string& unit, float height) {
      note("bannerLoaded " + unit + " " + engine::toText(height));
    });
    events.bannerFailed.subscribe(this, failure("bannerFailed"));
    events.interstitialLoaded.subscribe(this, plain("interstitialLoaded"));
    events.interstitialFailed.subscribe(this, failure("interstitialFailed"));
    events.interstitialDismissed.subscribe(this, plain("interstitialDismissed"));
    events.rewardedVideoLoaded.subscribe(this, plain("rewardedVideoLoaded"));
    events.rewardedVideoFailed.subscribe(this, failure("rewardedVideoFailed"));
    events.rewardedVideoFailedToPlay.subscribe(this, failure("rewardedVideoFailedToPlay"));
    events.rewardedVideoClosed.subscribe(this, plain("rewardedVideoClosed"));
    events.rewardedVideoShown.subscribe(this, plain("rewardedVideoShown"));
    // The bool is dropped, so both of its values leave the same line.
    events.sdkInitialized.subscribe(this, [this](bool) { note("sdkInitialized"); });
  }
  ~AdRecorder() {
    events_.bannerLoaded.unsubscribe(this);
    events_.bannerFailed.unsubscribe(this);
    events_.interstitialLoaded.unsubscribe(this);
    events_.interstitialFailed.unsubscribe(this);
    events_.interstitialDismissed.unsubscribe(this);
    events_.rewardedVideoLoaded.unsubscribe(this);
    events_.rewardedVideoFailed.unsubscribe(this);
    events_.rewardedVideoFailedToPlay.unsubscribe(this);
    events_.rewardedVideoClosed.unsubscribe(this);
    events_.rewardedVideoShown.unsubscribe(this);
    events_.sdkInitialized.unsubscribe(this);
  }
  // The subscribed lambdas capture this, so a copy would receive no events, yet its destructor
  // would unsubscribe under a key of its own.
  AdRecorder(const AdRecorder&) = delete;
  AdRecorder& operator=(const AdRecorder&) = delete;

  // One frame of 1/60 s.
  void pump(platform::AdSdk& sdk, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the SDK runs, so what the first pump delivers is stamped 1 and anything
      // raised before it is stamped 0.
      ++frame_;
      sdk.pump(1.0f / 60.0f);
    }
  }

  const std::vector<std::string>& lines() const { return lines_; }
  int frame() const { return frame_; }

 private:
  void note(const std::string& text) { lines_.push_back(std::to_string(frame_) + " " + text); }
  // The name is captured by value because the returned lambda outlives this call.
  std::function<void(const std::string&)> plain(std::string name) {
    return [this, name](const std::string& unit) { note(name + " " + unit); };
  }
  std::function<void(const std::string&, const std::string&)> failure(std::string name) {
    return [this, name](const std::string& unit, const std::string& error) {
      note(name + " " + unit + ": " + error);
    };
  }

  platform::AdEvents& events_;
  std::vector<std::string> lines_;
  int frame_ = 0;
};

}  // namespace test
