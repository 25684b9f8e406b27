// The UI pass's vertex stream: items keep their drawing order across the runs they are merged
// into, a turned item's corners land where the old per-item shader put them, and a disc's sweep
// stops where it should with its rim fading out.
#include "platform/sdl/WidgetBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using engine::Color;
using engine::Rect;
using platform::sdl::WidgetBatch;
using platform::sdl::WidgetInk;
using platform::sdl::WidgetRun;
using platform::sdl::WidgetVertex;

constexpr Color kOpaque{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Color kSeeThrough{0.2f, 0.4f, 0.6f, 0.5f};

struct Added {
  WidgetInk ink;
  unsigned texture;
  Color color;
};

struct RunShape {
  WidgetInk ink;
  unsigned texture;
  bool opaque;
  std::size_t items;
};

struct RunsCase {
  const char* what;
  std::vector<Added> added;
  std::vector<RunShape> runs;
};

class WidgetRuns : public ::testing::TestWithParam<RunsCase> {};

// Each item is a quad (six indices) of its own place, so an index range names the items it draws.
TEST_P(WidgetRuns, MergeOnlyNeighboursThatDrawAlike) {
  SCOPED_TRACE(GetParam().what);
  WidgetBatch batch;
  batch.begin(960.0f, 540.0f, 1.5f);
  float x = 0.0f;
  for (const Added& item : GetParam().added) {
    batch.quad(item.ink, item.texture, {x, 0.0f, 10.0f, 10.0f}, 0.0f, item.color);
    x += 20.0f;
  }
  const std::vector<WidgetRun>& runs = batch.runs();
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RunShape& want = GetParam().runs[i];
    EXPECT_EQ(runs[i].ink, want.ink) << "run " << i;
    EXPECT_EQ(runs[i].texture, want.texture) << "run " << i;
    EXPECT_EQ(runs[i].opaque, want.opaque) << "run " << i;
    EXPECT_EQ(runs[i].first, next) << "run " << i << " starts where the one before ends";
    EXPECT_EQ(runs[i].count, 6 * want.items) << "run " << i;
    next += runs[i].count;
  }
  ASSERT_EQ(next, batch.indices().size());
  // Indices follow the order the items came in: a later item is drawn over an earlier one.
  for (std::size_t i = 6; i < batch.indices().size(); i += 6)
    EXPECT_GT(batch.indices()[i], batch.indices()[i - 6]);
}

INSTANTIATE_TEST_SUITE_P(
    Batch, WidgetRuns,
    ::testing::Values(
        RunsCase{"fills in a row are one draw",
                 {{WidgetInk::Fill, 0, kSeeThrough},
                  {WidgetInk::Fill, 0, kSeeThrough},
                  {WidgetInk::Fill, 0, kSeeThrough}},
                 {{WidgetInk::Fill, 0, false, 3}}},
        RunsCase{
            "a text between fills keeps them apart",
            {{WidgetInk::Fill, 0, kSeeThrough},
             {WidgetInk::Text, 7, kOpaque},
             {WidgetInk::Fill, 0, kSeeThrough}},
            {{WidgetInk::Fill, 0, false, 1}, {WidgetInk::Text, 7, false, 1}, {WidgetInk::Fill, 0, false, 1}}},
        RunsCase{
            "texts share a draw only on one texture",
            {{WidgetInk::Text, 7, kOpaque}, {WidgetInk::Text, 7, kOpaque}, {WidgetInk::Text, 8, kOpaque}},
            {{WidgetInk::Text, 7, false, 2}, {WidgetInk::Text, 8, false, 1}}},
        RunsCase{"a picture and a text of the same texture name differ in ink",
                 {{WidgetInk::Picture, 7, kOpaque}, {WidgetInk::Text, 7, kOpaque}},
                 {{WidgetInk::Picture, 7, false, 1}, {WidgetInk::Text, 7, false, 1}}},
        RunsCase{
            "opaque fills draw unblended, apart from see-through ones",
            {{WidgetInk::Fill, 0, kOpaque}, {WidgetInk::Fill, 0, kOpaque}, {WidgetInk::Fill, 0, kSeeThrough}},
            {{WidgetInk::Fill, 0, true, 2}, {WidgetInk::Fill, 0, false, 1}}}),
    [](const ::testing::TestParamInfo<RunsCase>& run) { return "case" + std::to_string(run.index); });

// Clip space of a reference point on a 1920x1080 frame.
std::pair<float, float> clip(float x, float y) { return {x / 960.0f - 1.0f, 1.0f - y / 540.0f}; }

void expectAt(const WidgetVertex& v, float x, float y, const char* corner) {
  const auto [cx, cy] = clip(x, y);
  EXPECT_NEAR(v.x, cx, 1e-4f) << corner;
  EXPECT_NEAR(v.y, cy, 1e-4f) << corner;
}

TEST(WidgetBatch, TurnedQuadTurnsCounterClockwiseOnScreenAboutItsCentre) {
  WidgetBatch batch;
  batch.begin(960.0f, 540.0f, 1.0f);
  // 200 wide, 100 high about (960, 540); a quarter turn stands it upright.
  batch.quad(WidgetInk::Picture, 3, {860.0f, 490.0f, 200.0f, 100.0f}, 90.0f, kOpaque,
             {0.0f, 1.0f, 1.0f, 0.0f});
  const std::vector<WidgetVertex>& v = batch.vertices();
  ASSERT_EQ(v.size(), 4u);
  // The top left corner goes to the bottom left, the top right to the top left, y down.
  expectAt(v[0], 910.0f, 640.0f, "top left");
  expectAt(v[1], 910.0f, 440.0f, "top right");
  expectAt(v[2], 1010.0f, 440.0f, "bottom right");
  expectAt(v[3], 1010.0f, 640.0f, "bottom left");
  // The texture's corners go with the quad's, flipped as the picture asked.
  EXPECT_EQ(v[0].u, 0.0f);
  EXPECT_EQ(v[0].v, 1.0f);
  EXPECT_EQ(v[2].u, 1.0f);
  EXPECT_EQ(v[2].v, 0.0f);
  EXPECT_EQ(v[3].a, kOpaque.a);
}

TEST(WidgetBatch, DiscSweepsClockwiseFromTheTopAndFadesAtItsRim) {
  WidgetBatch batch;
  batch.begin(960.0f, 540.0f, 2.0f);
  batch.disc({860.0f, 440.0f, 200.0f, 200.0f}, 0.0f, kSeeThrough, 0.0f);
  EXPECT_TRUE(batch.vertices().empty()) << "nothing swept, nothing drawn";
  batch.disc({860.0f, 440.0f, 200.0f, 200.0f}, 0.0f, kSeeThrough, 0.25f);
  const std::vector<WidgetVertex>& v = batch.vertices();
  ASSERT_EQ(batch.runs().size(), 1u);
  EXPECT_FALSE(batch.runs()[0].opaque) << "the rim blends";
  EXPECT_EQ(batch.runs()[0].count, batch.indices().size());
  expectAt(v.front(), 960.0f, 540.0f, "centre");
  // A quarter sweep starts straight up and ends straight right, half a pixel either side of the
  // edge: whole inside, faded to nothing outside.
  ASSERT_GE(v.size(), 5u);
  expectAt(v[1], 960.0f, 441.0f, "first inner");
  expectAt(v[2], 960.0f, 439.0f, "first outer");
  expectAt(v[v.size() - 2], 1059.0f, 540.0f, "last inner");
  expectAt(v.back(), 1061.0f, 540.0f, "last outer");
  for (std::size_t i = 1; i < v.size(); ++i) {
    EXPECT_EQ(v[i].a, i % 2 == 1 ? kSeeThrough.a : 0.0f) << "vertex " << i;
    const auto [cx, cy] = clip(960.0f, 540.0f);
    const float dx = (v[i].x - cx) * 960.0f, dy = (v[i].y - cy) * 540.0f;
    EXPECT_LE(dx, 1061.0f - 960.0f + 1e-2f) << "vertex " << i << " stays in the quarter";
    EXPECT_GE(dx, -1e-2f) << "vertex " << i << " stays in the quarter";
    EXPECT_GE(dy, -1e-2f) << "vertex " << i << " stays in the quarter";
    EXPECT_NEAR(std::hypot(dx, dy), i % 2 == 1 ? 99.0f : 101.0f, 1e-2f) << "vertex " << i;
  }
}

}  // namespace
