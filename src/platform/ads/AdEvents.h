#pragma once
// The events an advertising SDK raises, as lists of subscribers. Subscribing, unsubscribing and
// raising all happen on the main thread; an SDK that learns of an event elsewhere hands it over
// first (see MainThreadQueue).

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // One subscription per subscriber: subscribing again replaces its handler.
  void subscribe(const void* subscriber, Handler handler) {
    for (auto& entry : entries_) {
      if (entry.subscriber == subscriber && entry.live) {
        entry.handler = std::move(handler);
        return;
      }
    }
    entries_.push_back({subscriber, std::move(handler), true});
  }

  void unsubscribe(const void* subscriber) {
    for (auto& entry : entries_) {
      if (entry.subscriber == subscriber) entry.live = false;
    }
    if (raising_ == 0) compact();
  }

  // Handlers may subscribe or unsubscribe while it runs: one that leaves is not called any more,
  // one that joins hears from the next event on.
  void raise(const Args&... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].live) entries_[i].handler(args...);
    }
    if (--raising_ == 0) compact();
  }

 private:
  struct Entry {
    const void* subscriber;
    Handler handler;
    bool live;
  };
  void compact() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.live; });
  }

  std::vector<Entry> entries_;
  int raising_ = 0;
};

// Every event the game listens to. Ad unit first; `error` is the SDK's text, possibly empty.
struct AdEvents {
  AdEvent<std::string, float> bannerLoaded;                     // ad unit, banner height
  AdEvent<std::string, std::string> bannerFailed;               // ad unit, error
  AdEvent<std::string> interstitialLoaded;                      // ad unit
  AdEvent<std::string, std::string> interstitialFailed;         // ad unit, error
  AdEvent<std::string> interstitialDismissed;                   // ad unit
  AdEvent<std::string> rewardedVideoLoaded;                     // ad unit
  AdEvent<std::string, std::string> rewardedVideoFailed;        // ad unit, error (failed to load)
  AdEvent<std::string, std::string> rewardedVideoFailedToPlay;  // ad unit, error
  AdEvent<std::string> rewardedVideoClosed;                     // ad unit
  AdEvent<std::string> rewardedVideoShown;                      // ad unit: the video has started
  AdEvent<bool> sdkInitialized;                                 // initialised
};

}  // namespace platform
