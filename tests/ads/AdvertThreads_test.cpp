// The hand-off from other threads to the main thread, under load. Run it under ThreadSanitizer:
// the handlers below touch plain, unlocked data, which is only sound on the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/MainThreadQueue.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

TEST(MainThreadQueue, RunsEveryProducersTasksOnTheDrainingThreadInTheirOrder) {
  constexpr int kProducers = 4;
  constexpr int kTasks = 5000;
  platform::MainThreadQueue queue;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kProducers);  // main thread only
  int offMain = 0;

  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      for (int i = 0; i < kTasks; ++i) {
        queue.post([&, p, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[p].push_back(i);
        });
      }
    });
  }
  std::size_t ran = 0;
  while (ran < kProducers * kTasks) ran += queue.drain();
  for (auto& producer : producers) producer.join();

  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(queue.drain(), 0u);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), static_cast<std::size_t>(kTasks));
    for (int i = 0; i < kTasks; ++i) ASSERT_EQ(seen[p][i], i) << "producer " << p;
  }
}

TEST(MainThreadQueue, ATaskPostedWhileDrainingWaitsForTheNextDrain) {
  platform::MainThreadQueue queue;
  int ran = 0;
  queue.post([&] {
    ++ran;
    queue.post([&] { ++ran; });
  });
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ran, 2);
}

// Many answers in one frame cross to the worker and back (or, in the browser build's direct
// hand-off, go straight to the queue); all arrive in that frame, on the pumping thread, in the
// order they were asked.
class SimulatedAdNetworkThreads : public ::testing::TestWithParam<platform::AdHandOff> {};

TEST_P(SimulatedAdNetworkThreads, DeliversEveryAnswerOfAFrameOnThePumpingThread) {
  constexpr int kRequests = 2000;
  platform::SimulatedAdNetwork network({}, GetParam());
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> loaded;  // main thread only
  int offMain = 0;
  auto onLoaded = [&](const std::string& unit) {
    if (std::this_thread::get_id() != mainThread) ++offMain;
    loaded.push_back(unit);
  };
  network.events().rewardedVideoLoaded.subscribe(&loaded, onLoaded);
  network.events().interstitialLoaded.subscribe(&loaded, onLoaded);

  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < kRequests; ++i) {
      const std::string unit = std::to_string(i);
      if (i % 2 == 0) {
        network.requestRewardedVideo({.adUnit = unit});
      } else {
        network.requestInterstitial({unit, "", ""});
      }
    }
    const std::size_t before = loaded.size();
    for (int frame = 0; frame < 29; ++frame) network.pump(1.0f / 60.0f);
    ASSERT_EQ(loaded.size(), before) << "round " << round;
    network.pump(1.0f / 60.0f);
    ASSERT_EQ(loaded.size(), before + kRequests) << "round " << round;
    for (int i = 0; i < kRequests; ++i) ASSERT_EQ(loaded[before + i], std::to_string(i));
  }
  EXPECT_EQ(offMain, 0);
}

INSTANTIATE_TEST_SUITE_P(HandOffs, SimulatedAdNetworkThreads,
                         ::testing::Values(platform::AdHandOff::WorkerThread, platform::AdHandOff::Direct),
                         [](const auto& p) {
                           return p.param == platform::AdHandOff::Direct ? "Direct" : "WorkerThread";
                         });

}  // namespace
