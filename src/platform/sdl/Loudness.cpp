#include "platform/sdl/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform::sdl {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0.0, z2 = 0.0;
  double step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K weighting, made for any rate from their analogue prototypes.
Biquad shelf(int rate) {
  const double k = std::tan(kPi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
  const double k = std::tan(kPi * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

}  // namespace

double loudestLoudness(std::span<const float> samples, int sampleRate, double windowSeconds) {
  const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(windowSeconds * sampleRate));
  Biquad first = shelf(sampleRate), second = highPass(sampleRate);
  std::vector<double> recent(window, 0.0);  // the window's powers, round and round
  double sum = 0.0, most = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double y = second.step(first.step(samples[i]));
    double& slot = recent[i % window];
    sum += y * y - slot;
    slot = y * y;
    most = std::max(most, sum);
  }
  if (most <= 0.0) return -std::numeric_limits<double>::infinity();
  return -0.691 + 10.0 * std::log10(most / static_cast<double>(window));
}

}  // namespace platform::sdl
