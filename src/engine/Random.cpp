/*
 * Draws whole numbers and floats from one shared 64-bit Mersenne Twister with a fixed starting
 * seed, so the order of draws decides the results.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 engine{0x5eedULL};
  return engine;
}

}  // namespace

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Portable across standard libraries, unlike uniform_int_distribution.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // For range(3, 7) the span is 4, and a raw draw of 10 gives 3 + 2 = 5.
  return static_cast<int>(min + static_cast<std::int64_t>(generator()() % span));
}

float Random::range(float min, float maxInclusive) {
  // The top 53 bits fit a double exactly; the divisor is 2^53 - 1, so unit can reach 1.
  const double unit = static_cast<double>(generator()() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(min + (maxInclusive - min) * unit);
}

}  // namespace engine
