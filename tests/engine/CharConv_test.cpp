// The portable float conversions stand in for the standard library's in the browser build, where
// traces must read exactly as native ones: here they are held to the standard library's results.
#include "engine/compat/CharConv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class T>
void expectSameParse(std::string_view text) {
  const char* first = text.data();
  const char* last = first + text.size();
  T mine = T(-7), theirs = T(-7);  // an untouched value shows too
  const auto a = engine::compat::parseFloat(first, last, mine);
  const auto b = std::from_chars(first, last, theirs);
  EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
  EXPECT_EQ(static_cast<int>(a.ec), static_cast<int>(b.ec)) << '"' << text << '"';
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(mine)) << '"' << text << '"';
  } else {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(mine)),
              std::bit_cast<std::uint64_t>(static_cast<double>(theirs)))
        << '"' << text << "\" read as " << mine << ", not " << theirs;
  }
}

TEST(PortableFloatParse, ReadsAndRefusesWhatFromCharsDoes) {
  const char* const texts[] = {
      // accepted whole, in every shape the scripts and the store write
      "0",
      "-0",
      "1",
      "-1",
      "10",
      "0.5",
      "-0.25",
      ".5",
      "5.",
      "007",
      "1e3",
      "1E3",
      "1e+3",
      "1e-3",
      "-1.5e-2",
      "65.3",
      "0.1",
      "3.4028235e38",
      "1.17549435e-38",
      "1.4e-45",
      "123456789012345678901234567890",
      "0.000000000000000000000000000000000000000000001",
      "16777217",
      "0.30000000000000004",
      // a valid start, then something else
      "1x",
      "1.5.5",
      "1e",
      "1e+",
      "1e-x",
      "2.5f",
      "1,5",
      "0x10",
      "1 ",
      "-.5e1z",
      "12e3e4",
      // infinities and NaNs
      "inf",
      "-inf",
      "INF",
      "infinity",
      "Infinity",
      "infinit",
      "nan",
      "-nan",
      "NaN",
      "nan(123)",
      "nan(",
      "nan(x",
      // refused outright
      "",
      "-",
      "+1",
      " 1",
      ".",
      "-.",
      "e5",
      "x",
      "--1",
      "+inf",
      // past the type's range
      "1e39",
      "-1e39",
      "1e-50",
      "1e400",
      "1e-400",
      "3.5e38",
      "0e999",
      "0.0e-999",
  };
  for (const char* text : texts) {
    expectSameParse<float>(text);
    expectSameParse<double>(text);
  }
}

std::string standardText(float value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  return {buf, r.ptr};
}

std::string portableText(float value) {
  char buf[64];
  const auto r = engine::compat::shortestScientific(buf, buf + sizeof buf, value);
  return {buf, r.ptr};
}

// Floats spread over every exponent, their neighbours (where the shortest digits change most),
// the powers of two (where the spacing below is half the spacing above) and some hand-picked ones.
std::vector<float> sampleFloats() {
  std::vector<float> out = {0.0f,    -0.0f,   0.1f,         65.3f,     1.0f / 3.0f,
                            1e-5f,   1e-6f,   1e15f,        123456.7f, 16777216.0f,
                            FLT_MAX, FLT_MIN, FLT_TRUE_MIN, -FLT_MAX,  9.999999e-5f};
  constexpr std::uint32_t kFinite = 0x7F800000u;
  for (std::uint32_t bits = 1; bits < kFinite; bits += 7919u * 13u) {
    for (std::uint32_t b : {bits - 1, bits, bits + 1}) out.push_back(std::bit_cast<float>(b));
  }
  for (int e = -149; e <= 127; ++e) {
    const float p = std::ldexp(1.0f, e);
    out.insert(out.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, FLT_MAX), -p});
  }
  for (float f = 0.0f; f < 200.0f; f += 0.01f) out.push_back(f);  // health, distances, seconds
  return out;
}

TEST(PortableFloatText, WritesTheSameShortestDigitsAsToChars) {
  int mismatches = 0;
  for (float value : sampleFloats()) {
    const std::string expected = standardText(value);
    const std::string actual = portableText(value);
    if (actual != expected && ++mismatches <= 10) {
      ADD_FAILURE() << std::bit_cast<std::uint32_t>(value) << ": " << actual << ", not " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PortableFloatText, WritesInfinitiesAndNaNsAndRefusesAShortBuffer) {
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(portableText(value), standardText(value));
  }
  char small[4];
  const auto r = engine::compat::shortestScientific(small, small + sizeof small, 65.3f);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, small + sizeof small);
}

// The trace's clock: seconds with three decimals, as a frame at a time adds them up, and the
// values that sit on a rounding boundary in decimal but not in binary.
TEST(PortableFixedText, WritesTheSameDecimalsAsToChars) {
  std::vector<double> values = {0.0,      -0.0,      0.0005, 0.0015,   1.0005, 2.5e-4, 0.9995,
                                999.9995, 1e9 + 0.5, -1.25,  123.4565, 1e-300, 1e300};
  double clock = 0.0;
  for (int frame = 0; frame < 20000; ++frame) values.push_back(clock += 1.0 / 60.0);
  int mismatches = 0;
  for (double value : values) {
    for (int precision : {0, 3, 6}) {
      char expected[512];
      char actual[512];
      const auto e =
          std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed, precision);
      const auto a = engine::compat::fixedDecimals(actual, actual + sizeof actual, value, precision);
      ASSERT_EQ(a.ec, std::errc{});
      if (std::string(actual, a.ptr) != std::string(expected, e.ptr) && ++mismatches <= 10) {
        ADD_FAILURE() << std::string(actual, a.ptr) << ", not " << std::string(expected, e.ptr);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  char small[4];
  const auto r = engine::compat::fixedDecimals(small, small + sizeof small, 12.5, 3);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, small + sizeof small);
}

}  // namespace
