// The autoplayer spends as a player would: upgrades in the duel, characters in the showroom.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "state/PrefsKeys.h"
#include "support/GameSessionTest.h"

namespace {

class AutoplaySpending : public test::GameSessionTest {
 protected:
  platform::SimulatedAdNetwork ads_;
  platform::HeadlessDevice device_;
};

TEST_F(AutoplaySpending, ASessionBuysUpgradesAndACharacterAndKeepsWinning) {
  openGame(3, {.device = &device_, .ads = &ads_});
  app::AutoPlayer player(*session_, 30, 3);
  player.run();
  platform::PrefsStore& store = session_->store();
  EXPECT_GT(store.getFloat(keys::healthPower), 0.0f);
  EXPECT_GT(store.getFloat(keys::handPower), 0.0f);
  int owned = 0;
  for (int i = 1; i < keys::kCarCount; ++i) owned += store.getInt(keys::car(i)) == 1 ? 1 : 0;
  EXPECT_GT(owned, 0) << "no character bought";
  // The opponents grew with every win, and the player still wins.
  EXPECT_GT(player.wins(), player.losses());
  EXPECT_EQ(player.wins() + player.losses(), 30);
}

}  // namespace
