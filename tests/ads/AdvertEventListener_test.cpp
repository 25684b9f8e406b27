// The advert listener in a running scene: the first adverts once the SDK is ready, the rewarded
// video's readiness and its revive, failures in the log, and the reload after a failed play.
#include "ads/AdvertEventListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdvertManager.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/TestAnimator.h"
#include "duel/slap.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/Services.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/registry/GameTypes.h"
#include "state/GameConstants.h"
#include "support/DuelTable.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One engine step. run() converts seconds to steps at the same rate, so the two must change
// together.
constexpr float kFrame = 1.0f / 60.0f;
const std::string kVideoUnit = "video-unit";

// The shared duel table with the controller and both fighters asleep, so only the revive runs:
// the match controller never wakes to set up a duel.
struct ReviveFixture {
  GamePlay_Script* controller = nullptr;
  slap* opponent = nullptr;

  // Links controller to player and player to opponent by hand. The opponent starts at 0 health so
  // that a revive shows as a change, to 10 in the tests below.
  void build(engine::Scene& s) {
    test::DuelTable table(s);
    controller = table.match;
    controller->gameObject().setActive(false);
    engine::GameObject& car = s.createObject("Car");
    // Switched off before its components are added, so that adding them does not wake them.
    car.setActive(false);
    test::addTestAnimator(car);
    auto& player = table.addCharacter(car);

    engine::GameObject& enemy = s.createObject("Opponent");
    enemy.setActive(false);
    test::addTestAnimator(enemy);
    opponent = &table.addOpponent(enemy);
    opponent->CurrentHealth = 0.0f;
    table.finish();
    player.Opponent = &enemy;
    player.opponentScrip = opponent;
    controller->Plyrscript = &player;
  }
};

class AdvertEventListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    engine::TypeRegistry::instance().add<AdvertEventListener>();
    engine_.setServicesStep(&AdvertEventListener::pumpSdk);
    savedVideoUnit_ = AdvertManager::RewardedVideo_ID;
    AdvertManager::RewardedVideo_ID = kVideoUnit;
    GameConstants::carNo = 1;
    GameConstants::isGameStarted = false;
  }
  void TearDown() override {
    engine_.scenes().clear();  // the listeners leave the network they joined
    AdvertManager::RewardedVideo_ID = savedVideoUnit_;
    engine::Time::setTimeScale(1.0f);
  }

  // A scene with `count` listeners; the first is wired to the duel when `wired`.
  void load(int count = 1, bool wired = false) {
    test::loadScene(engine_, [this, count, wired](engine::Scene& s) {
      // Built before the listeners, because the wiring below needs the controller that build()
      // creates.
      if (wired) duel_.build(s);
      for (int i = 0; i < count; ++i) {
        // Appended, so a test that loads a second scene must clear listeners_ first or front()
        // would still be the old listener.
        listeners_.push_back(&s.createObject("Adverts").addComponent<AdvertEventListener>());
      }
      if (wired) listeners_.front()->_GameController = duel_.controller;
    });
  }

  void run(float seconds) {
    // Adding a half before the cast rounds to the nearest step, so a product slightly under a
    // whole number loses no frame: 0.5 s gives 30 steps and 2.0f - kFrame gives 119.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine_.step(kFrame);
  }

  // Narrowed to two categories, so that traces of other kinds cannot upset the exact lists the
  // tests compare.
  std::vector<std::string> traced() const { return services_.trace().linesOf({"ad", "log"}); }
  int count(const std::string& line) const { return services_.trace().count(line); }
  void forget() { services_.trace().clear(); }

  // Declaration order matters: services_ takes the address of network_, and engine_ comes after
  // both, so it is destroyed before them.
  platform::SimulatedAdNetwork network_;
  test::TestServices services_{&network_};
  engine::Engine engine_;
  std::vector<AdvertEventListener*> listeners_;
  ReviveFixture duel_;
  std::string savedVideoUnit_;
};

// The first 30 frames end with the requests made and nothing answered; the next 30 bring the
// answers. The interstitial's load leaves no log line, so the second list names only the banner
// and the video.
TEST_F(AdvertEventListenerTest, AnUnwiredListenerLoadsTheFirstAdvertsAndLogsWhatLoaded) {
  load();
  run(0.5f);
  EXPECT_THAT(traced(), ElementsAre("ad: CreateBanner", "ad: Load_Interstitial interstitial_MM",
                                    "ad: Load_RewardedVideo",
                                    "log: requesting rewarded video with AdUnit: " + kVideoUnit));
  forget();
  run(0.5f);
  EXPECT_THAT(traced(), ElementsAre("log: Banner is Created with adUnit: " + AdvertManager::bannerAd_Id,
                                    "log: Rewarded Video is Loaded with ad Unit: " + kVideoUnit));
}

// Each enabled listener answers the SDK's report; one disabled before it comes does nothing.
TEST_F(AdvertEventListenerTest, OnlyListenersEnabledWhenTheSdkIsReadyAnswerIt) {
  for (bool secondEnabled : {true, false}) {
    SCOPED_TRACE(secondEnabled ? "both enabled" : "second disabled");
    // A new network for each round, so that the second round gets a readiness report of its own
    // instead of depending on what the first one left behind.
    platform::SimulatedAdNetwork network;
    platform::Services onFreshNetwork = platform::services();
    onFreshNetwork.ads = &network;
    const platform::ServicesScope freshNetwork(onFreshNetwork);
    listeners_.clear();
    forget();
    load(2);
    // One frame runs with both listeners enabled and before the SDK reports, so the second round
    // tests a listener that was switched off, not one that never ran.
    engine_.step(kFrame);
    listeners_[1]->setEnabled(secondEnabled);
    run(0.5f);
    EXPECT_EQ(count("ad: CreateBanner"), secondEnabled ? 2 : 1);
    EXPECT_EQ(count("ad: Load_RewardedVideo"), secondEnabled ? 2 : 1);
    // The network of this round is destroyed at the closing brace, so the listeners have to leave
    // it before then.
    engine_.scenes().clear();
  }
}

TEST_F(AdvertEventListenerTest, TheVideosReadinessReachesTheMatchController) {
  load(1, true);
  AdvertManager::Load_RewardedVideo();
  run(0.5f);
  EXPECT_TRUE(duel_.controller->rewardedVideoLoaded);
  // The second request gets no advert, and that failure has to turn the flag back to false.
  network_.setFill(platform::AdFill::NoFill);
  AdvertManager::Load_RewardedVideo();
  run(0.5f);
  EXPECT_FALSE(duel_.controller->rewardedVideoLoaded);
}

TEST_F(AdvertEventListenerTest, AShownVideoRevivesOnlyOnceAFrameHasDeliveredIt) {
  load(1, true);
  AdvertManager::Load_RewardedVideo();
  run(0.5f);
  ASSERT_TRUE(duel_.controller->rewardedVideoLoaded);

  // Both calls fall between two engine steps, so what they raise has to wait for the next one; the
  // checks before and after that step show the difference.
  AdvertManager::Show_RewardedVideo();
  network_.close();  // closed at once: the reward still comes, since it is paid at the start
  EXPECT_EQ(duel_.opponent->CurrentHealth, 0.0f) << "nothing happens off the frame";
  EXPECT_FALSE(GameConstants::isGameStarted);

  engine_.step(kFrame);
  EXPECT_EQ(duel_.opponent->CurrentHealth, 10.0f);
  EXPECT_TRUE(GameConstants::isGameStarted);
  EXPECT_FALSE(duel_.controller->rewardedVideoLoaded);
}

TEST_F(AdvertEventListenerTest, AFailedPlayRevivesAndAsksForAnotherVideoTwoSecondsLater) {
  load(1, true);
  network_.setFill(platform::AdFill::PlayFail);
  AdvertManager::Load_RewardedVideo();
  run(0.5f);
  forget();

  AdvertManager::Show_RewardedVideo();
  // This step delivers the failure and with it the revive. The two-second wait is counted from
  // here.
  engine_.step(kFrame);
  EXPECT_EQ(duel_.opponent->CurrentHealth, 10.0f);
  EXPECT_EQ(count("log: Error: Failed to play rewarded video ad unit " + kVideoUnit +
                  ": the video could not be played"),
            1);
  // 119 steps, one short of two seconds, must not bring the request yet; the 120th, stepped on its
  // own below, must bring exactly one.
  run(2.0f - kFrame);
  EXPECT_EQ(count("ad: Load_RewardedVideo"), 0);
  engine_.step(kFrame);
  EXPECT_EQ(count("ad: Load_RewardedVideo"), 1);
}

TEST_F(AdvertEventListenerTest, TheReloadWaitsInGameTime) {
  load();
  run(0.5f);  // past the SDK's own first loads
  network_.setFill(platform::AdFill::PlayFail);
  AdvertManager::Show_RewardedVideo();
  // With the scale at 0, the 300 steps that follow add no game time, so a wait measured in real
  // time would already have asked again by then.
  engine::Time::setTimeScale(0.0f);
  forget();
  run(5.0f);
  EXPECT_EQ(count("ad: Load_RewardedVideo"), 0);
  engine::Time::setTimeScale(1.0f);
  run(2.0f);
  EXPECT_EQ(count("ad: Load_RewardedVideo"), 1);
}

TEST_F(AdvertEventListenerTest, LoadFailuresOfEachKindAreLoggedWithTheSdksText) {
  load();
  // Set before the first frame, so the adverts the listener asks for by itself are the ones that
  // fail. The 60 frames cover both the SDK's start and the answers.
  network_.setFill(platform::AdFill::NoFill);
  run(1.0f);
  EXPECT_EQ(count("log: Error: Failed to load banner ad unit " + AdvertManager::bannerAd_Id + ": no fill"),
            1);
  EXPECT_EQ(count("log: Error: Failed to load interstitial ad unit " + AdvertManager::interstitial_MM +
                  ": no fill"),
            1);
  EXPECT_EQ(count("log: Error: Failed to load rewarded video ad unit " + kVideoUnit + ": no fill"), 1);
}

// The failure line per handler, with and without the SDK's error text.
TEST_F(AdvertEventListenerTest, FailureLinesEndAtTheAdUnitWhenTheErrorIsEmpty) {
  load();
  // The handlers are called directly through member pointers and no frame is stepped, so the trace
  // holds just the line of the handler under test.
  AdvertEventListener& l = *listeners_.front();
  const struct {
    void (AdvertEventListener::*handler)(const std::string&, const std::string&);
    const char* action;
  } handlers[] = {{&AdvertEventListener::OnAdFailedEvent, "load banner"},
                  {&AdvertEventListener::OnInterstitialFailedEvent, "load interstitial"},
                  {&AdvertEventListener::OnRewardedVideoFailedEvent, "load rewarded video"},
                  {&AdvertEventListener::OnRewardedVideoFailedToPlayEvent, "play rewarded video"}};
  for (const auto& h : handlers) {
    for (const char* error : {"timed out", ""}) {
      forget();
      (l.*h.handler)("u1", error);
      // With "timed out" the line ends in "u1: timed out"; with an empty text it ends in "u1",
      // without a dangling colon.
      const std::string tail = *error ? std::string(": ") + error : "";
      EXPECT_THAT(traced(),
                  ElementsAre("log: Error: Failed to " + std::string(h.action) + " ad unit u1" + tail));
    }
  }
}

TEST_F(AdvertEventListenerTest, ADisabledListenerHearsNothing) {
  load(1, true);
  engine_.step(kFrame);
  AdvertManager::Load_RewardedVideo();
  // Disabled after the request but before its answer, so the answer arrives with nobody listening.
  listeners_.front()->setEnabled(false);
  // Pumps the network alone for half a second, so the answer is delivered without an engine step.
  network_.pump(0.5f);
  EXPECT_FALSE(duel_.controller->rewardedVideoLoaded);
  EXPECT_THAT(traced(),
              ::testing::Not(::testing::Contains(::testing::HasSubstr("Rewarded Video is Loaded"))));
}

TEST(AdvertEventListenerReflection, RegistersItsFieldAndItsOneArgumentHandlers) {
  registerGameTypes();
  engine::TypeRegistry::instance().add<AdvertEventListener>();
  const engine::TypeInfo* type = engine::TypeRegistry::instance().find("AdvertEventListener");
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_TRUE(type);
  EXPECT_TRUE(type->field("_GameController"));
  for (const char* name :
       {"OnSdkInitializedEvent", "OnInterstitialLoadedEvent", "OnInterstitialDismissedEvent",
        "OnRewardedVideoLoadedEvent", "OnRewardedVideoClosedEvent", "OnRewardedVideoShownEvent"}) {
    EXPECT_TRUE(type->operation(name)) << name;
  }
}

}  // namespace
