// The autoplayer's draws must be the ones the native build's standard library makes from the same
// engine (the recorded autoplay traces hang on them), whatever standard library builds the game.
#include "app/PortableDraws.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kDraws = 20000;

TEST(PortableDraws, DrawTheStandardLibrarysWholeNumbers) {
  // Small ranges as the player uses them, and wide ones where the draw is often taken again.
  const std::vector<std::pair<int, int>> ranges = {
      {0, 0},        {0, 1},          {0, 3}, {-5, 5}, {0, 999999}, {1, INT_MAX}, {INT_MIN, INT_MAX},
      {INT_MIN, -1}, {-1000, 1 << 30}};
  for (const auto& [min, max] : ranges) {
    std::mt19937_64 mine(7), theirs(7);
    std::uniform_int_distribution<int> standard(min, max);
    for (int i = 0; i < kDraws; ++i) {
      ASSERT_EQ(app::uniformInt(mine, min, max), standard(theirs))
          << "[" << min << ", " << max << "] draw " << i;
    }
  }
}

TEST(PortableDraws, DrawTheStandardLibrarysRealsAndChances) {
  for (std::uint64_t seed : {1u, 2u, 99u}) {
    std::mt19937_64 mine(seed), theirs(seed);
    for (int i = 0; i < kDraws; ++i) {
      ASSERT_EQ(app::uniformReal(mine, 0.15, 1.6), std::uniform_real_distribution<double>(0.15, 1.6)(theirs));
      ASSERT_EQ(app::bernoulli(mine, 0.6), std::bernoulli_distribution(0.6)(theirs));
      ASSERT_EQ(app::canonical(mine), (std::generate_canonical<double, 53>(theirs)));
    }
  }
}

TEST(PortableDraws, ChancesAtTheirEndsAreNeverAndAlways) {
  std::mt19937_64 engine(3);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(app::bernoulli(engine, 0.0));
    EXPECT_TRUE(app::bernoulli(engine, 1.0));
  }
}

}  // namespace
