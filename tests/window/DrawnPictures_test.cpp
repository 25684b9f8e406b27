// The coin drawn in code: round on a clear ground, opaque gold inside, with its star raised from
// the face, at any size the window asks for.
#include "platform/sdl/DrawnPictures.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::sdl::drawCoin;

std::array<int, 4> pixel(const platform::sdl::DrawnPicture& p, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.size) + x) * 4;
  return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

TEST(DrawnPictures, TheCoinIsARoundGoldDiscWithARaisedStar) {
  for (int size : {32, 128}) {
    SCOPED_TRACE(size);
    const auto coin = drawCoin(size);
    ASSERT_EQ(coin.rgba.size(), static_cast<std::size_t>(size * size * 4));
    const int last = size - 1, mid = size / 2;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
      EXPECT_EQ(pixel(coin, x, y)[3], 0) << "corner " << x << "," << y;
    for (auto [x, y] :
         {std::pair{mid, mid}, std::pair{mid, 2}, std::pair{2, mid}, std::pair{last - 2, mid}}) {
      const auto p = pixel(coin, x, y);
      EXPECT_EQ(p[3], 255) << x << "," << y;
      EXPECT_GT(p[0], p[2] + 80) << "gold, not grey, at " << x << "," << y;
    }
    // The star's point straight up from the centre is paler than the face beside it.
    const auto star = pixel(coin, mid, mid + size / 5), face = pixel(coin, mid + size / 5, mid + size / 5);
    EXPECT_GT(star[2], face[2] + 30);
  }
}

TEST(DrawnPictures, TheStarIsGoldWithClearGroundBetweenItsPoints) {
  const int size = 160, mid = size / 2;
  const auto star = platform::sdl::drawStar(size);
  ASSERT_EQ(star.rgba.size(), static_cast<std::size_t>(size * size * 4));
  const auto centre = pixel(star, mid, mid);
  EXPECT_EQ(centre[3], 255);
  EXPECT_GT(centre[0], centre[2] + 80) << "gold";
  EXPECT_EQ(pixel(star, mid, size * 17 / 20)[3], 255) << "the top point";
  // Straight down from the centre lies the gap between the two feet; the corners are clear too.
  for (auto [x, y] :
       {std::pair{mid, 6}, std::pair{0, 0}, std::pair{size - 1, size - 1}, std::pair{0, size - 1}})
    EXPECT_EQ(pixel(star, x, y)[3], 0) << x << "," << y;
}

}  // namespace
