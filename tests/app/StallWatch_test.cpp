// The autoplayer's watchdog fails a game that has stopped moving, never one that only runs long.
#include "app/StallWatch.h"

#include <gtest/gtest.h>

namespace {

using Look = app::StallWatch::Look;

TEST(StallWatch, AStillLookStallsAfterTheLimitAndNotBefore) {
  app::StallWatch watch;
  const Look still{.scene = 3, .playerHealth = 40.0f, .opponentHealth = 70.0f, .cash = 120};
  EXPECT_TRUE(watch.moving(still, 10.0));
  EXPECT_TRUE(watch.moving(still, 10.0 + app::StallWatch::kStallSeconds - 0.02));
  EXPECT_FALSE(watch.moving(still, 10.0 + app::StallWatch::kStallSeconds));
}

// Each thing a player sees change counts on its own, and a duel an hour long moves all along.
TEST(StallWatch, AnyChangeThatAPlayerSeesIsProgress) {
  struct Case {
    const char* name;
    Look next;
  };
  const Look first{.scene = 3, .playerHealth = 40.0f, .opponentHealth = 70.0f, .dialogs = 0, .cash = 120};
  for (const Case& c : {Case{"scene", {4, 40.0f, 70.0f, 0, 120}}, Case{"player", {3, 30.0f, 70.0f, 0, 120}},
                        Case{"opponent", {3, 40.0f, 60.0f, 0, 120}},
                        Case{"dialog", {3, 40.0f, 70.0f, 1, 120}}, Case{"cash", {3, 40.0f, 70.0f, 0, 20}}}) {
    app::StallWatch watch;
    EXPECT_TRUE(watch.moving(first, 0.0));
    EXPECT_TRUE(watch.moving(c.next, app::StallWatch::kStallSeconds - 1.0)) << c.name;
    EXPECT_TRUE(watch.moving(c.next, 2 * app::StallWatch::kStallSeconds - 2.0)) << c.name;
  }
  app::StallWatch watch;
  Look duel = first;
  for (double t = 0.0; t < 3600.0; t += 4.0) {
    duel.opponentHealth -= 1.0f;
    ASSERT_TRUE(watch.moving(duel, t)) << t;
  }
}

}  // namespace
