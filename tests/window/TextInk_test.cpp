// Where a text texture's glyphs are: the quad drawn for a text covers only that, so a texel of
// coverage left outside it is a glyph cut off on screen. One texel to spare round the glyphs keeps
// a scaled text's filtered edge; the texture's own edges bound it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/sdl/TextRenderer.h"

namespace {

using platform::sdl::inkOf;
using platform::sdl::TextInk;

constexpr int kWidth = 8, kHeight = 5;

struct InkCase {
  const char* what;
  std::vector<std::pair<int, int>> covered;  // (x, y) of the texels with any coverage
  TextInk ink;
};

class TextInkOf : public ::testing::TestWithParam<InkCase> {};

TEST_P(TextInkOf, HoldsEveryCoveredTexel) {
  SCOPED_TRACE(GetParam().what);
  std::vector<unsigned char> coverage(kWidth * kHeight, 0);
  for (const auto& [x, y] : GetParam().covered) coverage[static_cast<std::size_t>(y * kWidth + x)] = 9;
  const TextInk got = inkOf(coverage, kWidth, kHeight);
  const TextInk& want = GetParam().ink;
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Texels, TextInkOf,
    ::testing::Values(InkCase{"nothing shows", {}, {0, 0, 0, 0}},
                      InkCase{"one texel inside", {{3, 2}}, {2, 1, 5, 4}},
                      InkCase{"texels on the corners", {{0, 0}, {7, 4}}, {0, 0, 8, 5}},
                      InkCase{"a word left of a wide box", {{1, 1}, {2, 3}}, {0, 0, 4, 5}},
                      InkCase{"a line at the bottom right", {{5, 4}, {6, 4}}, {4, 3, 8, 5}}),
    [](const ::testing::TestParamInfo<InkCase>& ink) { return "case" + std::to_string(ink.index); });

}  // namespace
