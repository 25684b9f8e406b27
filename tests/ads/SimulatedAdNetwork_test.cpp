// The simulated network: what each fill mode answers, on which frame, and what a show opens.
#include "platform/ads/SimulatedAdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdRecorder.h"
#include "support/CaseName.h"

namespace {

using platform::AdFill;
using platform::AdView;
using platform::SimulatedAdNetwork;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kUnit = "unit-1";
constexpr int kLoadFrames = 30;   // 0.5 s at 1/60 s
constexpr int kWatchFrames = 60;  // 1 s

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This pump is frame 1. A request made at the start of a test is therefore asked on frame 1
    // and answered on frame 31.
    recorder_.pump(network_);  // starts the SDK's initialisation
  }

  // Lines recorded from now on, without the SDK's initialisation.
  std::vector<std::string> linesAfter(std::size_t from) const {
    std::vector<std::string> lines;
    for (std::size_t i = from; i < recorder_.lines().size(); ++i) {
      // The initialisation line lands on frame 30, inside the 29 silent frames that follow a load
      // asked on frame 1. Left in, it would look like an early answer.
      if (recorder_.lines()[i].find("sdkInitialized") == std::string::npos)
        lines.push_back(recorder_.lines()[i]);
    }
    return lines;
  }

  // Leaves one video ready for `kUnit`, with the recorder on frame 31 when called first in a test.
  // The frame numbers in the tests below count on from there.
  void loadVideo() {
    network_.requestRewardedVideo({.adUnit = kUnit});
    recorder_.pump(network_, kLoadFrames);
  }

  SimulatedAdNetwork network_;
  // Built from the network's events, so it has to be declared after `network_`.
  test::AdRecorder recorder_{network_.events()};
};

TEST_F(SimulatedAdNetworkTest, ReportsInitialisedOnceHalfASecondAfterItsFirstPump) {
  // With SetUp's pump this reaches frame 201, long enough to show that the report does not come a
  // second time.
  recorder_.pump(network_, 200);
  EXPECT_THAT(recorder_.lines(), ElementsAre("30 sdkInitialized"));
}

// What each kind of load answers in each fill mode, and that it answers after exactly 0.5 s.
struct LoadCase {
  const char* name;
  // Set before the request is made, since a load is answered by the mode in force when it was
  // asked.
  AdFill mode;
  std::function<void(SimulatedAdNetwork&)> request;
  const char* answer;  // nullptr: no answer at all
};

class LoadAnswer : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<LoadCase> {};

// Checks both sides of the due frame. Asked on frame 1, nothing may come up to frame 30, and the
// single answer must carry frame 31. The 600 frames after that would also show a late or repeated
// answer.
TEST_P(LoadAnswer, ComesOnTheFrameItIsDue) {
  const LoadCase& c = GetParam();
  network_.setFill(c.mode);
  const std::size_t before = recorder_.lines().size();
  const int asked = recorder_.frame();
  c.request(network_);

  recorder_.pump(network_, kLoadFrames - 1);
  EXPECT_THAT(linesAfter(before), IsEmpty()) << "answered early";
  recorder_.pump(network_, 600);
  // A silent load has to stay silent for the whole 629 frames, not just past its due frame.
  if (!c.answer) {
    EXPECT_THAT(linesAfter(before), IsEmpty());
    return;
  }
  EXPECT_THAT(linesAfter(before), ElementsAre(std::to_string(asked + kLoadFrames) + " " + c.answer));
}

auto banner = [](SimulatedAdNetwork& n) {
  // The 280 comes back at the end of the expected bannerLoaded line.
  n.createBanner({kUnit, platform::BannerPosition::TopCenter, 336, 280});
};
auto interstitial = [](SimulatedAdNetwork& n) { n.requestInterstitial({kUnit, "", ""}); };
auto video = [](SimulatedAdNetwork& n) { n.requestRewardedVideo({.adUnit = kUnit}); };

INSTANTIATE_TEST_SUITE_P(
    EveryKindAndMode, LoadAnswer,
    ::testing::Values(
        LoadCase{"BannerFill", AdFill::Fill, banner, "bannerLoaded unit-1 280"},
        LoadCase{"BannerNoFill", AdFill::NoFill, banner, "bannerFailed unit-1: no fill"},
        LoadCase{"BannerPlayFail", AdFill::PlayFail, banner, "bannerLoaded unit-1 280"},
        LoadCase{"BannerSilent", AdFill::Silent, banner, nullptr},
        LoadCase{"InterstitialFill", AdFill::Fill, interstitial, "interstitialLoaded unit-1"},
        LoadCase{"InterstitialNoFill", AdFill::NoFill, interstitial, "interstitialFailed unit-1: no fill"},
        LoadCase{"InterstitialPlayFail", AdFill::PlayFail, interstitial, "interstitialLoaded unit-1"},
        LoadCase{"InterstitialSilent", AdFill::Silent, interstitial, nullptr},
        LoadCase{"VideoFill", AdFill::Fill, video, "rewardedVideoLoaded unit-1"},
        LoadCase{"VideoNoFill", AdFill::NoFill, video, "rewardedVideoFailed unit-1: no fill"},
        LoadCase{"VideoPlayFail", AdFill::PlayFail, video, "rewardedVideoLoaded unit-1"},
        LoadCase{"VideoSilent", AdFill::Silent, video, nullptr}),
    test::caseName);

// The mode changes while the request is still waiting. The answer on frame 31 is a loaded video
// all the same, so the mode is taken at the request and not at the answer.
TEST_F(SimulatedAdNetworkTest, AnswersByTheFillModeInForceWhenAsked) {
  network_.requestRewardedVideo({.adUnit = kUnit});
  network_.setFill(AdFill::NoFill);
  recorder_.pump(network_, kLoadFrames);
  EXPECT_EQ(recorder_.lines().back(), "31 rewardedVideoLoaded unit-1");
}

// Each network keeps its own mode: a window's network and a test's do not share one.
TEST_F(SimulatedAdNetworkTest, TheFillModeIsEachNetworksOwn) {
  SimulatedAdNetwork other;
  test::AdRecorder otherRecorder(other.events());
  other.setFill(AdFill::NoFill);
  EXPECT_EQ(network_.fill(), AdFill::Fill);
  network_.requestRewardedVideo({.adUnit = kUnit});
  other.requestRewardedVideo({.adUnit = kUnit});
  recorder_.pump(network_, kLoadFrames);
  // One frame more than `network_` gets here, because SetUp has already pumped that one once. Both
  // networks end on frame 31, when their answers are due.
  otherRecorder.pump(other, kLoadFrames + 1);
  EXPECT_THAT(recorder_.lines(), Contains(HasSubstr("rewardedVideoLoaded unit-1")));
  EXPECT_THAT(otherRecorder.lines(), Contains(HasSubstr("rewardedVideoFailed unit-1: no fill")));
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoStartsOnTheNextPumpAndClosesAfterItsWatchTime) {
  loadVideo();
  const std::size_t before = recorder_.lines().size();
  network_.showRewardedVideo(kUnit, "");
  // The view opens inside the show call itself, while the events wait for a pump. The assert stops
  // the test before an empty view is read on the next line.
  ASSERT_TRUE(network_.view());
  EXPECT_EQ(network_.view()->kind, AdView::Kind::RewardedVideo);
  EXPECT_THAT(linesAfter(before), IsEmpty()) << "events wait for the main thread's pump";

  // Shown on frame 32 and closed on frame 91: the frame that reports the start already counts as
  // the first of the 60 watched, hence the minus one in the expected close.
  const int shownAt = recorder_.frame() + 1;
  recorder_.pump(network_, kWatchFrames);
  EXPECT_FALSE(network_.view());
  EXPECT_THAT(linesAfter(before),
              ElementsAre(std::to_string(shownAt) + " rewardedVideoShown unit-1",
                          std::to_string(shownAt + kWatchFrames - 1) + " rewardedVideoClosed unit-1"));
}

// A show that cannot play says why, and the game hears of it.
struct PlayFailure {
  const char* name;
  // Runs before a wait of 30 frames, so a load it asks for has been answered by the time the video
  // is shown.
  std::function<void(SimulatedAdNetwork&)> setUp;
  const char* error;
};

class RewardedShowFailure : public SimulatedAdNetworkTest,
                            public ::testing::WithParamInterface<PlayFailure> {};

// The failure comes on the first pump after the show call, and no shown line goes with it. Lines
// left by the set-up, such as a failed load, fall before the `before` mark.
TEST_P(RewardedShowFailure, ReportsFailedToPlay) {
  GetParam().setUp(network_);
  recorder_.pump(network_, kLoadFrames);
  const std::size_t before = recorder_.lines().size();
  network_.showRewardedVideo(kUnit, "");
  recorder_.pump(network_);
  EXPECT_THAT(linesAfter(before), ElementsAre(std::to_string(recorder_.frame()) +
                                              " rewardedVideoFailedToPlay unit-1: " + GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Causes, RewardedShowFailure,
                         ::testing::Values(PlayFailure{"NothingLoaded", [](SimulatedAdNetwork&) {},
                                                       "no video is loaded"},
                                           PlayFailure{"LoadFailed",
                                                       [](SimulatedAdNetwork& n) {
                                                         n.setFill(AdFill::NoFill);
                                                         n.requestRewardedVideo({.adUnit = kUnit});
                                                       },
                                                       "no video is loaded"},
                                           PlayFailure{"PlayFailMode",
                                                       [](SimulatedAdNetwork& n) {
                                                         n.setFill(AdFill::PlayFail);
                                                         n.requestRewardedVideo({.adUnit = kUnit});
                                                       },
                                                       "the video could not be played"},
                                           PlayFailure{"AnotherAdvertShowing",
                                                       [](SimulatedAdNetwork& n) {
                                                         n.requestInterstitial({kUnit, "", ""});
                                                         n.requestRewardedVideo({.adUnit = kUnit});
                                                         n.pump(0.5f);
                                                         n.showInterstitial(kUnit);
                                                       },
                                                       "another advert is showing"}),
                         test::caseName);

TEST_F(SimulatedAdNetworkTest, AShowUsesUpTheLoadedVideo) {
  loadVideo();
  network_.showRewardedVideo(kUnit, "");
  // Lets the first video run to its close on frame 91. With it still open, the second show would
  // fail because another advert is showing, which is not the cause tested here.
  recorder_.pump(network_, kWatchFrames);
  network_.showRewardedVideo(kUnit, "");
  recorder_.pump(network_);
  EXPECT_EQ(recorder_.lines().back(),
            std::to_string(recorder_.frame()) + " rewardedVideoFailedToPlay unit-1: no video is loaded");
}

// The game asks again on every screen and shows far less often: each fill still plays once.
TEST_F(SimulatedAdNetworkTest, EachFillPlaysOneShow) {
  for (int i = 0; i < 3; ++i) {
    loadVideo();
    network_.requestInterstitial({kUnit, "", ""});
    recorder_.pump(network_, kLoadFrames);
  }
  for (int i = 0; i < 3; ++i) {
    network_.showInterstitial(kUnit);
    ASSERT_TRUE(network_.view()) << "interstitial show " << i;
    network_.close();
    network_.showRewardedVideo(kUnit, "");
    ASSERT_TRUE(network_.view()) << "rewarded show " << i;
    network_.close();
  }
  network_.showInterstitial(kUnit);
  EXPECT_FALSE(network_.view());
  network_.showRewardedVideo(kUnit, "");
  recorder_.pump(network_);
  EXPECT_EQ(recorder_.lines().back(),
            std::to_string(recorder_.frame()) + " rewardedVideoFailedToPlay unit-1: no video is loaded");
}

TEST_F(SimulatedAdNetworkTest, ClosingByHandReportsOneCloseOnTheNextPump) {
  loadVideo();
  network_.showRewardedVideo(kUnit, "");
  // Closed before any pump, so the shown report is still waiting. Both lines then come on frame 32
  // in their proper order, and 120 frames, twice the watch time, bring no second close from the
  // timer.
  network_.close();
  EXPECT_FALSE(network_.view());
  const std::size_t before = recorder_.lines().size();
  recorder_.pump(network_, kWatchFrames * 2);
  const std::string frame = std::to_string(recorder_.frame() - kWatchFrames * 2 + 1);
  EXPECT_THAT(linesAfter(before),
              ElementsAre(frame + " rewardedVideoShown unit-1", frame + " rewardedVideoClosed unit-1"));
}

TEST(SimulatedAdNetworkWindow, AViewWithoutWatchTimeStaysUntilClosed) {
  // A negative watch time switches off the closing by itself, so the view is still there after 600
  // frames. This recorder starts at frame 0: 600 to load, 600 on show and one pump to report the
  // closing make 1201.
  SimulatedAdNetwork network({.watchSeconds = -1.0f});
  test::AdRecorder recorder(network.events());
  network.requestInterstitial({kUnit, "", ""});
  recorder.pump(network, 600);
  network.showInterstitial(kUnit);
  recorder.pump(network, 600);
  ASSERT_TRUE(network.view());
  EXPECT_EQ(network.view()->kind, AdView::Kind::Interstitial);
  network.close();
  recorder.pump(network);
  EXPECT_EQ(recorder.lines().back(), "1201 interstitialDismissed unit-1");
}

struct InterstitialShow {
  const char* name;
  bool loaded;
  // Set after the load has been answered, so it bears only on the show; the load itself runs in
  // the default Fill mode.
  AdFill modeAtShow;
  bool opens;
};

class InterstitialShowing : public SimulatedAdNetworkTest,
                            public ::testing::WithParamInterface<InterstitialShow> {};

// An interstitial has no line for its opening and none for a show that fails, unlike a rewarded
// video. The view tells whether it opened, and the one event expected is the dismissal when the
// watch time ends.
TEST_P(InterstitialShowing, OpensOnlyALoadedOneThatPlays) {
  const InterstitialShow& c = GetParam();
  if (c.loaded) network_.requestInterstitial({kUnit, "", ""});
  recorder_.pump(network_, kLoadFrames);
  const std::size_t before = recorder_.lines().size();
  network_.setFill(c.modeAtShow);
  network_.showInterstitial(kUnit);
  EXPECT_EQ(network_.view().has_value(), c.opens);
  recorder_.pump(network_, kWatchFrames);
  if (c.opens) {
    EXPECT_THAT(linesAfter(before),
                ElementsAre(std::to_string(recorder_.frame()) + " interstitialDismissed unit-1"));
  } else {
    EXPECT_THAT(linesAfter(before), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialShowing,
                         ::testing::Values(InterstitialShow{"Loaded", true, AdFill::Fill, true},
                                           InterstitialShow{"NotLoaded", false, AdFill::Fill, false},
                                           InterstitialShow{"PlayFail", true, AdFill::PlayFail, false},
                                           InterstitialShow{"LoadedThenNoFill", true, AdFill::NoFill, true}),
                         test::caseName);

// A banner counts as shown when it has loaded, is not hidden and has not been destroyed. Hiding
// does not unload it: it is back at once, without another wait.
TEST_F(SimulatedAdNetworkTest, ABannerIsOnScreenOnceLoadedUnlessHidden) {
  network_.createBanner({.adUnit = kUnit});
  EXPECT_FALSE(network_.bannerShown(kUnit)) << "not before it has loaded";
  recorder_.pump(network_, kLoadFrames);
  EXPECT_TRUE(network_.bannerShown(kUnit));
  network_.showBanner(kUnit, false);
  EXPECT_FALSE(network_.bannerShown(kUnit));
  network_.showBanner(kUnit, true);
  EXPECT_TRUE(network_.bannerShown(kUnit));
  network_.destroyBanner(kUnit);
  EXPECT_FALSE(network_.bannerShown(kUnit));
}

TEST_F(SimulatedAdNetworkTest, ABannerHiddenBeforeItLoadsStaysHidden) {
  network_.createBanner({.adUnit = kUnit});
  // The hidden state is kept while the load is under way, and the answer on frame 31 does not undo
  // it.
  network_.showBanner(kUnit, false);
  recorder_.pump(network_, kLoadFrames);
  EXPECT_FALSE(network_.bannerShown(kUnit));
}

// The browser build's network posts each frame's answers straight to the main thread's queue. A
// session that draws every kind of answer hears the same events on the same frames either way.
std::vector<std::string> session(platform::AdHandOff handOff) {
  SimulatedAdNetwork network({}, handOff);
  test::AdRecorder recorder(network.events());
  recorder.pump(network);
  network.createBanner({kUnit, platform::BannerPosition::TopCenter, 336, 280});
  network.requestInterstitial({kUnit, "", ""});
  network.requestRewardedVideo({.adUnit = kUnit});
  recorder.pump(network, kLoadFrames);
  network.showRewardedVideo(kUnit, "");
  // Refused because the video's view opened in the call above. The refusal does not use up the
  // interstitial: the show after the video has closed on frame 91 opens it without a new request.
  network.showInterstitial(kUnit);  // not while the video shows
  recorder.pump(network, kWatchFrames);
  network.showInterstitial(kUnit);
  // Ten frames lead to 101, well short of the watch time, so it is the call to `close()` that ends
  // the view, and its dismissal is reported on frame 102.
  recorder.pump(network, 10);
  network.close();
  network.setFill(AdFill::NoFill);
  network.requestRewardedVideo({.adUnit = "unit-2"});
  network.requestInterstitial({"unit-2", "", ""});
  // The mode changes between requests that wait together, so each must keep its own. All three are
  // answered on frame 131 in the order they were asked: two without fill, then a loaded video that
  // will not play.
  network.setFill(AdFill::PlayFail);
  network.requestRewardedVideo({.adUnit = kUnit});
  recorder.pump(network, kLoadFrames);
  network.showRewardedVideo(kUnit, "");
  network.showRewardedVideo("unit-2", "");
  recorder.pump(network, 5);
  return recorder.lines();
}

TEST(SimulatedAdNetworkHandOff, PostingDirectlyGivesTheWorkersEventsOnTheSameFrames) {
  const std::vector<std::string> viaWorker = session(platform::AdHandOff::WorkerThread);
  // The worker's lines are checked against a written list before the two ways are compared. The
  // comparison alone would also pass if both sessions were wrong in the same way.
  EXPECT_THAT(viaWorker,
              ElementsAre("30 sdkInitialized", "31 bannerLoaded unit-1 280", "31 interstitialLoaded unit-1",
                          "31 rewardedVideoLoaded unit-1", "32 rewardedVideoShown unit-1",
                          "91 rewardedVideoClosed unit-1", "102 interstitialDismissed unit-1",
                          "131 rewardedVideoFailed unit-2: no fill", "131 interstitialFailed unit-2: no fill",
                          "131 rewardedVideoLoaded unit-1",
                          "132 rewardedVideoFailedToPlay unit-1: the video could not be played",
                          "132 rewardedVideoFailedToPlay unit-2: no video is loaded"));
  EXPECT_EQ(session(platform::AdHandOff::Direct), viaWorker);
}

}  // namespace
