// The advert facade: each operation traces itself, names its slot, and asks the SDK for what the
// game wants, with the fixed request values.
#include "ads/AdvertManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdRecorder.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/CaseName.h"
#include "support/TestServices.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the advert units known names and records the network's events. recorder_ is declared after
// network_, so it unsubscribes before the network is destroyed.
class AdvertManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The units are static and would leak into other tests. TearDown() restores them by position,
    // so the order of this list and the indices there must agree.
    saved_ = {AdvertManager::bannerAd_Id, AdvertManager::interstitial_MM, AdvertManager::interstitial_GO,
              AdvertManager::RewardedVideo_ID};
    AdvertManager::bannerAd_Id = "banner-unit";
    // Equal texts make the slot tests strict: the traces must still tell interstitial_MM from
    // interstitial_GO, which comparing the unit's text could not do.
    AdvertManager::interstitial_MM = "shared-unit";  // both slots on one unit, as builds have it
    AdvertManager::interstitial_GO = "shared-unit";
    AdvertManager::RewardedVideo_ID = "video-unit";
  }
  void TearDown() override {
    AdvertManager::bannerAd_Id = saved_[0];
    AdvertManager::interstitial_MM = saved_[1];
    AdvertManager::interstitial_GO = saved_[2];
    AdvertManager::RewardedVideo_ID = saved_[3];
  }

  std::vector<std::string> traced() const { return services_.trace().linesOf({"ad", "log"}); }

  platform::SimulatedAdNetwork network_;
  test::TestServices services_{&network_};
  test::AdRecorder recorder_{network_.events()};
  std::vector<std::string> saved_;
};

// One row of the parameterised test. The call is kept as a function, so the advert units are read
// when the test runs, after SetUp() has replaced them, and not when the table is built.
struct Operation {
  const char* name;
  std::function<void()> call;
  const char* trace;
};

class AdvertOperation : public AdvertManagerTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(AdvertOperation, TracesItselfFirst) {
  GetParam().call();
  // Stops the test here on an empty trace, since front() on an empty vector is undefined.
  ASSERT_FALSE(traced().empty());
  EXPECT_EQ(traced().front(), std::string("ad: ") + GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(
    AllNine, AdvertOperation,
    ::testing::Values(
        Operation{"CreateBanner", [] { AdvertManager::CreateBanner(); }, "CreateBanner"},
        Operation{"ShowBanner", [] { AdvertManager::ShowBanner(); }, "ShowBanner"},
        Operation{"HideBanner", [] { AdvertManager::HideBanner(); }, "HideBanner"},
        Operation{"DestoryBanner", [] { AdvertManager::DestoryBanner(); }, "DestoryBanner"},
        Operation{"LoadMM", [] { AdvertManager::Load_Interstitial(AdvertManager::interstitial_MM); },
                  "Load_Interstitial interstitial_MM"},
        Operation{"LoadGO", [] { AdvertManager::Load_Interstitial(AdvertManager::interstitial_GO); },
                  "Load_Interstitial interstitial_GO"},
        Operation{"ShowMM", [] { AdvertManager::Show_interstitial(AdvertManager::interstitial_MM); },
                  "Show_interstitial interstitial_MM"},
        Operation{"ShowGO", [] { AdvertManager::Show_interstitial(AdvertManager::interstitial_GO); },
                  "Show_interstitial interstitial_GO"},
        Operation{"DestroyGO", [] { AdvertManager::Destory_interstitial(AdvertManager::interstitial_GO); },
                  "Destory_interstitial interstitial_GO"},
        Operation{"LoadVideo", [] { AdvertManager::Load_RewardedVideo(); }, "Load_RewardedVideo"},
        Operation{"ShowVideo", [] { AdvertManager::Show_RewardedVideo(); }, "Show_RewardedVideo"}),
    test::caseName);

TEST_F(AdvertManagerTest, AnAdUnitThatIsNoSlotIsTracedAsItself) {
  // A separate string object, not one of the two slot members, so no slot name applies and the
  // trace shows the text itself.
  AdvertManager::Load_Interstitial(std::string("other-unit"));
  EXPECT_THAT(traced(), ElementsAre("ad: Load_Interstitial other-unit"));
}

TEST_F(AdvertManagerTest, RequestsTheRewardedVideoWithTheGamesFixedValues) {
  AdvertManager::Load_RewardedVideo();
  EXPECT_THAT(traced(), ElementsAre("ad: Load_RewardedVideo",
                                    "log: requesting rewarded video with AdUnit: video-unit"));
  // The request is inspected without pumping, as the network keeps it from the moment it is made.
  // The assertion protects the dereference on the next line.
  ASSERT_TRUE(network_.lastRewardedRequest());
  const platform::RewardedVideoRequest& r = *network_.lastRewardedRequest();
  EXPECT_EQ(r.adUnit, "video-unit");
  EXPECT_THAT(r.mediationSettings, IsEmpty());
  EXPECT_EQ(r.keywords, "rewarded, video, simulated");
  EXPECT_EQ(r.userDataKeywords, "");
  EXPECT_DOUBLE_EQ(r.latitude, 37.7833);
  EXPECT_DOUBLE_EQ(r.longitude, 122.4167);
  EXPECT_EQ(r.customerId, "customer101");
}

TEST_F(AdvertManagerTest, PlacesTheBannerAtTheTopCentreAtMost336By280) {
  AdvertManager::CreateBanner();
  ASSERT_TRUE(network_.lastBannerRequest());
  const platform::BannerRequest& r = *network_.lastBannerRequest();
  EXPECT_EQ(r.adUnit, "banner-unit");
  EXPECT_EQ(r.position, platform::BannerPosition::TopCenter);
  EXPECT_EQ(r.maxWidth, 336);
  EXPECT_EQ(r.maxHeight, 280);
}

TEST_F(AdvertManagerTest, HideAndShowActOnTheCreatedBanner) {
  AdvertManager::CreateBanner();
  // Half a second of frames, enough for the banner to load and appear. Hiding, showing and
  // destroying then take effect without another pump.
  recorder_.pump(network_, 30);
  EXPECT_TRUE(network_.bannerShown("banner-unit"));
  AdvertManager::HideBanner();
  EXPECT_FALSE(network_.bannerShown("banner-unit"));
  AdvertManager::ShowBanner();
  EXPECT_TRUE(network_.bannerShown("banner-unit"));
  AdvertManager::DestoryBanner();
  EXPECT_FALSE(network_.bannerShown("banner-unit"));
}

TEST_F(AdvertManagerTest, ShowsTheInterstitialOfTheSlotsAdUnit) {
  // Separates the two slots, which the fixture puts on one unit; with a shared unit, the load for
  // one slot would count for the other as well.
  AdvertManager::interstitial_GO = "go-unit";
  AdvertManager::Load_Interstitial(AdvertManager::interstitial_GO);
  recorder_.pump(network_, 30);
  // Tried first, while only "go-unit" is loaded, so an open view here would mean that the wrong
  // slot's advert was shown.
  AdvertManager::Show_interstitial(AdvertManager::interstitial_MM);
  EXPECT_FALSE(network_.view()) << "nothing was loaded for the main-menu slot";
  AdvertManager::Show_interstitial(AdvertManager::interstitial_GO);
  // Checked before the view is dereferenced below.
  ASSERT_TRUE(network_.view());
  EXPECT_EQ(network_.view()->adUnit, "go-unit");
}

TEST_F(AdvertManagerTest, ShowsTheRewardedVideoOfItsAdUnit) {
  AdvertManager::Load_RewardedVideo();
  recorder_.pump(network_, 30);
  AdvertManager::Show_RewardedVideo();
  // Showing the video records nothing by itself; the event comes with the next pump. After the 30
  // loading frames that is frame 31, hence the stamp in the expected line.
  recorder_.pump(network_);
  EXPECT_EQ(recorder_.lines().back(), "31 rewardedVideoShown video-unit");
}

}  // namespace
