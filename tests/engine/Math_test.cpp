// The rotation helpers that aim things: cameras and walkers face where they go.
#include "engine/Math.h"

#include <gtest/gtest.h>

namespace {

// Turns the forward axis with the computed rotation and compares it with the normalised direction,
// for level, sloped, backward and almost vertical directions. The side axis must keep y = 0, which
// rules out roll.
TEST(MathTest, LookRotationTurnsForwardOntoTheDirectionWithoutRoll) {
  const engine::Vec3 directions[] = {
      {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-3, 0, 4}, {0, -1, 1}, {2, 1, -2}, {0, 1, 0.001f},
  };
  for (const engine::Vec3& d : directions) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
    const engine::Quat q = engine::lookRotation(d);
    const engine::Vec3 forward = q * engine::Vec3::forward();
    const engine::Vec3 want = engine::normalized(d);
    EXPECT_NEAR(forward.x, want.x, 1e-3f);
    EXPECT_NEAR(forward.y, want.y, 1e-3f);
    EXPECT_NEAR(forward.z, want.z, 1e-3f);
    EXPECT_NEAR((q * engine::Vec3::right()).y, 0.0f, 1e-4f) << "the side axis stays level";
  }
  // A zero vector has no direction to face, so the result is no rotation.
  EXPECT_EQ(engine::lookRotation({}), engine::Quat::identity());
}

}  // namespace
