/*
 * Turns the raw 64-bit output of a Mersenne Twister into doubles, bools and ints with plain
 * arithmetic, so a seed gives the same values everywhere. The real and bool draws both scale
 * canonical(), while the integer draw uses the 128-bit product from multiply().
 */
#include "app/PortableDraws.h"

#include <cmath>

namespace app {
namespace {

struct Product {
  std::uint64_t high;
  std::uint64_t low;
};

// The full 128-bit product of two 64-bit numbers, from 32-bit halves.
Product multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
  const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
  const std::uint64_t highLow = (a >> 32) * (b & kHalf);
  const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  // Three terms below 2^32 cannot overflow here; the high half of the sum is the carry into the
  // upper word.
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + (lowHigh & kHalf);
  return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & kHalf)};
}

}  // namespace

double canonical(std::mt19937_64& engine) {
  // The conversion rounds, so the largest draws become 2^64 itself and would give 1.0.
  const double unit = static_cast<double>(engine()) / 18446744073709551616.0;  // 2^64
  return unit < 1.0 ? unit : std::nextafter(1.0, 0.0);
}

double uniformReal(std::mt19937_64& engine, double min, double max) {
  return canonical(engine) * (max - min) + min;
}

bool bernoulli(std::mt19937_64& engine, double p) { return canonical(engine) < p; }

int uniformInt(std::mt19937_64& engine, int min, int max) {
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  Product product = multiply(engine(), range);
  if (product.low < range) {
    // This is 2^64 modulo range: 4 for a range of 6.
    const std::uint64_t threshold = (0 - range) % range;
    while (product.low < threshold) product = multiply(engine(), range);
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product.high));
}

}  // namespace app
