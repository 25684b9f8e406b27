// The advert listener holding the character screen, on the simulated network: a loaded video
// shows the screen's video button, a shown one pays 100 cash through AfterVideo once a visit, and
// a video that fails to play pays nothing there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdvertEventListener.h"
#include "ads/AdvertManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "scenes/menus/CarSelectionScene.h"
#include "scenes/registry/GameTypes.h"
#include "state/PrefsKeys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CarSelectionReward : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    file_ = std::filesystem::temp_directory_path() /
            ("slapduel-carsel-reward-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    std::filesystem::remove(file_);
    store_ = platform::PrefsStore::open(file_);
    services_.emplace(platform::Services{.store = store_.get(), .ads = &network_});
    store_->setInt(keys::cash, 40);
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      if (kind == "ad" || kind == "sound") traced_.push_back(std::string(kind) + " " + std::string(text));
    });
    engine_.setServicesStep(&AdvertEventListener::pumpSdk);
    engine_.scenes().setSceneList({{"CarSelection", scenes::buildCarSelection}});
    engine_.scenes().loadScene("CarSelection");
    for (engine::GameObject* object : engine_.scene()->allObjects()) {
      if (auto* found = object->getComponent<CarSelectionScript>()) screen_ = found;
    }
    ASSERT_NE(screen_, nullptr);
    run(1.5f);  // the network is ready and the first video loaded
    traced_.clear();
  }
  void TearDown() override {
    engine_.scenes().clear();
    engine::setTraceSink({});
    services_.reset();
    store_.reset();
    std::filesystem::remove(file_);
  }

  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a float product just under a whole number does
    // not lose one: 0.2 s gives 12 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine_.step(kFrame);
  }
  long count(const std::string& line) const { return std::count(traced_.begin(), traced_.end(), line); }
  bool videoButtonShown() const { return screen_->videoButton->activeSelf(); }

  platform::SimulatedAdNetwork network_;
  std::filesystem::path file_;
  std::unique_ptr<platform::PrefsStore> store_;
  std::optional<platform::ServicesScope> services_;
  engine::Engine engine_;
  CarSelectionScript* screen_ = nullptr;
  std::vector<std::string> traced_;
};

TEST_F(CarSelectionReward, ALoadedVideoShowsTheScreensVideoButton) {
  screen_->videoButton->setActive(false);
  AdvertManager::Load_RewardedVideo();
  // A load answers after 30 frames. 12 frames are too early, and the 24 that follow bring the
  // total to 36, past the answer.
  run(0.2f);
  EXPECT_FALSE(videoButtonShown());
  run(0.4f);
  EXPECT_TRUE(videoButtonShown());
}

TEST_F(CarSelectionReward, AShownVideoPaysAHundredOnceAndTheButtonStaysDown) {
  screen_->VideoButton_OnClick();
  EXPECT_EQ(count("ad Show_RewardedVideo"), 1);
  EXPECT_EQ(store_->getInt(keys::cash), 40) << "paid off the frame";
  // The cash goes from 40 to 140 on this one step. `close()` only queues its report for a later
  // pump, so the payment hangs on the shown event, not on the closing.
  engine_.step(kFrame);  // the network reports the video as shown
  network_.close();
  EXPECT_EQ(store_->getInt(keys::cash), 140);
  EXPECT_EQ(screen_->playerdollar_text->text, "140");
  EXPECT_EQ(count("sound coin"), 1);
  EXPECT_EQ(count("ad Load_RewardedVideo"), 1);
  EXPECT_FALSE(videoButtonShown());

  // The next video loads and the listener raises the button: the screen keeps it down.
  run(1.0f);
  EXPECT_FALSE(videoButtonShown());
  screen_->VideoButton_OnClick();
  run(1.5f);
  EXPECT_EQ(count("ad Show_RewardedVideo"), 1);
  EXPECT_EQ(store_->getInt(keys::cash), 140);
}

TEST_F(CarSelectionReward, AVideoThatFailsToPlayPaysNothingHere) {
  network_.setFill(platform::AdFill::PlayFail);
  // In this mode the load itself still succeeds and only the show fails, so a fresh video is
  // loaded first.
  AdvertManager::Load_RewardedVideo();
  run(0.6f);
  // Drops the load asked for above, so the count at the end holds only the retry.
  traced_.clear();
  screen_->VideoButton_OnClick();
  run(0.2f);
  EXPECT_EQ(store_->getInt(keys::cash), 40);
  EXPECT_EQ(count("sound coin"), 0);
  EXPECT_TRUE(videoButtonShown());
  run(2.0f);
  EXPECT_EQ(count("ad Load_RewardedVideo"), 1);  // the listener's own retry
}

}  // namespace
