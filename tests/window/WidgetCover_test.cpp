// What of a plain fill still shows under the opaque fills drawn after it: a band reaching a pixel
// under its cover where one takes an end, nothing where one takes it all, the whole rectangle
// where none crosses it from side to side.
#include "platform/sdl/WidgetCover.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using platform::sdl::uncovered;

struct CoverCase {
  const char* what;
  Rect rect;
  std::vector<Rect> over;
  Rect shows;
};

class WidgetCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(WidgetCover, KeepsWhatShows) {
  const CoverCase& c = GetParam();
  SCOPED_TRACE(c.what);
  const Rect got = uncovered(c.rect, c.over);
  EXPECT_FLOAT_EQ(got.width, c.shows.width);
  EXPECT_FLOAT_EQ(got.height, c.shows.height);
  if (c.shows.width > 0.0f) {
    EXPECT_FLOAT_EQ(got.x, c.shows.x);
    EXPECT_FLOAT_EQ(got.y, c.shows.y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Covers, WidgetCover,
    ::testing::Values(
        CoverCase{"nothing over it", {10, 20, 100, 50}, {}, {10, 20, 100, 50}},
        CoverCase{"a rectangle turned inside out stays as it is",
                  {10, 20, -100, 50},
                  {{0, 0, 200, 200}},
                  {10, 20, -100, 50}},
        CoverCase{"a button's shadow under its face",
                  {90, 353, 500, 170},
                  {{90, 345, 500, 170}},
                  {90, 514, 500, 9}},
        CoverCase{"a cover taking the right end", {0, 0, 100, 50}, {{60, -10, 100, 70}}, {0, 0, 61, 50}},
        CoverCase{"a cover taking it all", {0, 0, 100, 50}, {{-1, -1, 102, 52}}, {0, 0, 0, 0}},
        CoverCase{
            "a cover in the middle leaves both ends", {0, 0, 100, 50}, {{0, 20, 100, 10}}, {0, 0, 100, 50}},
        CoverCase{
            "a cover short of one side cuts nothing", {0, 0, 100, 50}, {{1, 0, 100, 30}}, {0, 0, 100, 50}},
        CoverCase{"a cover beside it", {0, 0, 100, 50}, {{0, 50, 100, 10}}, {0, 0, 100, 50}},
        CoverCase{"two covers from both ends",
                  {0, 0, 100, 50},
                  {{0, 0, 100, 20}, {0, 30, 100, 20}},
                  {0, 19, 100, 12}},
        CoverCase{"covers meeting edge to edge keep only the pixel each reaches under the other",
                  {0, 0, 100, 50},
                  {{0, 0, 100, 25}, {0, 25, 100, 25}},
                  {0, 24, 100, 2}}),
    [](const ::testing::TestParamInfo<CoverCase>& cover) { return "case" + std::to_string(cover.index); });

}  // namespace
