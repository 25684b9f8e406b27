// The services context: a scope installs every service at once and hands back the context it
// replaced; an unset service reads as its stand-in; a store that closes leaves the context.
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/SilentMixer.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

using platform::Services;
using platform::ServicesScope;

// What the readers the game calls hand out now.
struct Reached {
  platform::DeviceServices* device;
  platform::AdSdk* ads;
  engine::AudioMixer* mixer;
  bool operator==(const Reached&) const = default;
};

// Only addresses are gathered, so two results compare equal exactly when the three accessors hand
// out the same objects; what those objects contain plays no part.
Reached reached() { return {&platform::device(), &platform::adSdk(), &engine::AudioMixer::current()}; }

class ServicesTest : public ::testing::Test {
 protected:
  platform::TempStore folder_;
  // Opened on a file of folder_, which is declared first. Members are destroyed in reverse order,
  // so the store goes before the folder it lives in.
  std::unique_ptr<platform::PrefsStore> store_ = platform::PrefsStore::open(folder_.file());
  platform::HeadlessDevice device_;
  platform::SimulatedAdNetwork ads_;
  engine::SilentMixer mixer_;
};

TEST_F(ServicesTest, WithNothingInstalledEachServiceIsItsStandIn) {
  const Reached standIns = reached();
  EXPECT_NE(dynamic_cast<platform::HeadlessDevice*>(standIns.device), nullptr);
  EXPECT_EQ(standIns.ads->networkName(), "none");
  EXPECT_NE(dynamic_cast<engine::SilentMixer*>(standIns.mixer), nullptr);
  EXPECT_NE(standIns.mixer, &mixer_);
  EXPECT_DEATH(platform::PrefsStore::active(), "STORE: no progress store is installed");
}

TEST_F(ServicesTest, AScopeInstallsTheWholeContextAndNestedOnesHandItBack) {
  const Reached standIns = reached();
  {
    const ServicesScope outer({.store = store_.get(), .device = &device_, .ads = &ads_, .mixer = &mixer_});
    EXPECT_EQ(&platform::PrefsStore::active(), store_.get());
    EXPECT_EQ(reached(), (Reached{&device_, &ads_, &mixer_}));
    platform::device().vibrate();
    EXPECT_EQ(device_.vibrations(), 1);
    {
      platform::HeadlessDevice other;
      const ServicesScope inner({.device = &other});
      EXPECT_EQ(reached(), (Reached{&other, standIns.ads, standIns.mixer}));
      // Read from the context itself, because PrefsStore::active() ends the process when no store
      // is set.
      EXPECT_EQ(platform::services().store, nullptr);
    }
    EXPECT_EQ(&platform::PrefsStore::active(), store_.get());
    EXPECT_EQ(reached(), (Reached{&device_, &ads_, &mixer_}));
  }
  EXPECT_EQ(platform::services().store, nullptr);
  EXPECT_EQ(reached(), standIns);
}

TEST_F(ServicesTest, AStoreThatClosesWhileInstalledLeavesTheContext) {
  const ServicesScope scope({.store = store_.get(), .device = &device_});
  EXPECT_EQ(&platform::PrefsStore::active(), store_.get());
  // Destroys the store while the scope is still alive, so the context must drop its pointer
  // without waiting for the scope to end. The device set beside it stays.
  store_.reset();
  EXPECT_DEATH(platform::PrefsStore::active(), "no progress store");
  EXPECT_EQ(&platform::device(), &device_);
}

}  // namespace
