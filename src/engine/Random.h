#pragma once
// Seeded random numbers for every draw of the game, so a seeded run replays identically.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void seed(std::uint64_t seed);
  // A whole number from min to max − 1; min when the range is empty.
  static int range(int min, int maxExclusive);
  // A float from min to max, both included.
  static float range(float min, float maxInclusive);
};

}  // namespace engine
