// Larger text: a text grows toward the larger size only while it keeps the number of lines it had
// in its box, so a label that fills its button stays on it. Needs the font, not a window.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/TextRenderer.h"

namespace {

class TextGrowth : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      text_ = std::make_unique<platform::sdl::TextRenderer>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << e.what();
    }
  }
  // The width of one line at `size`, measured apart from the renderer.
  int width(const std::string& line, int size) {
    TTF_Font* font = TTF_OpenFont(platform::sdl::TextRenderer::kDefaultFont, size);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    TTF_CloseFont(font);
    return w;
  }
  std::unique_ptr<platform::sdl::TextRenderer> text_;
};

TEST_F(TextGrowth, GrowsAsFarAsItsBoxAllows) {
  const std::string label = "NAMED BANDS";
  const int base = 24, largest = 30;
  const int atBase = width(label, base);
  struct Case {
    const char* name;
    int wrap;
    bool full;  // reaches `largest`
  };
  const Case cases[] = {
      {"with room to spare", width(label, largest) + 10, true},
      {"just filling its box", atBase + 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int grown = text_->grownSize(label, base, largest, c.wrap);
    EXPECT_GE(grown, base);
    EXPECT_LE(grown, largest);
    if (c.full) {
      EXPECT_EQ(grown, largest);
    } else {
      EXPECT_LT(grown, largest);
      EXPECT_LE(width(label, grown), c.wrap);
      EXPECT_GT(width(label, grown + 1), c.wrap);
    }
  }
  EXPECT_EQ(text_->grownSize(label, base, base, 10), base);  // nothing to grow to
}

TEST_F(TextGrowth, AWrappedTextTakesNoMoreLines) {
  // One word a line at the base size: it grows until its wider word would not fit on its line.
  const int wrap = width("WORDS", 24) + 12;
  ASSERT_GT(width("WIDE WORDS", 24), wrap);
  const int grown = text_->grownSize("WIDE WORDS", 24, 40, wrap);
  EXPECT_GT(grown, 24);
  EXPECT_LE(width("WORDS", grown), wrap);
  EXPECT_GT(width("WORDS", grown + 1), wrap);
}

TEST_F(TextGrowth, MeasuresEachLineOfAText) {
  // The widest line decides; a short first line does not let the long one spill.
  const std::string text = "OK\nA MUCH LONGER SECOND LINE";
  const int wrap = width("A MUCH LONGER SECOND LINE", 24) + 4;
  const int grown = text_->grownSize(text, 24, 40, wrap);
  EXPECT_LT(grown, 40);
  EXPECT_LE(width("A MUCH LONGER SECOND LINE", grown), wrap);
}

}  // namespace
