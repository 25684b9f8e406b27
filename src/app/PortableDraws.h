#pragma once
// The autoplayer's random choices, drawn the way the native build's standard library draws them
// (libstdc++'s uniform_int_distribution, uniform_real_distribution and bernoulli_distribution on
// a 64-bit engine), spelt out: how a distribution turns engine output into values differs between
// standard libraries, and the browser build's must choose what the native one does for a seed.

#include <cstdint>
#include <random>

namespace app {

// In [0, 1): one draw over 2^64, as generate_canonical<double, 53> makes it.
double canonical(std::mt19937_64& engine);
// In [min, max).
double uniformReal(std::mt19937_64& engine, double min, double max);
// True with probability p.
bool bernoulli(std::mt19937_64& engine, double p);
// In [min, max], by multiplying a draw with the range's size and keeping the product's high half,
// drawing again where the low half shows a bias.
int uniformInt(std::mt19937_64& engine, int min, int max);

}  // namespace app
