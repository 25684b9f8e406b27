// The platform's default text forms that health texts and traces print.
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseName.h"

namespace {

// Feeds floats and booleans to the text conversion and compares the result character for
// character. Each case pairs a value with its full expected text.
struct FloatCase {
  float value;
  const char* text;
};

void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.text; }

class FloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, PrintsTheShortestRoundTripForm) {
  EXPECT_EQ(engine::toText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Forms, FloatText,
                         ::testing::Values(FloatCase{100.0f, "100"}, FloatCase{0.0f, "0"},
                                           FloatCase{-5.0f, "-5"}, FloatCase{87.5f, "87.5"},
                                           FloatCase{0.1f, "0.1"}, FloatCase{65.3f, "65.3"},
                                           FloatCase{1234567.0f, "1234567"}, FloatCase{0.0001f, "0.0001"},
                                           FloatCase{1e-6f, "1E-06"}, FloatCase{1e15f, "1E+15"},
                                           FloatCase{130.0f, "130"}),
                         test::caseName);

TEST(BoolText, IsCapitalised) {
  EXPECT_EQ(engine::toText(true), "True");
  EXPECT_EQ(engine::toText(false), "False");
}

}  // namespace
