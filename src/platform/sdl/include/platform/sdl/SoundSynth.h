#pragma once
// The game's sounds, made by code at start-up: each clip name the game plays has a recipe of noise,
// filters and tones, drawn with a fixed seed, so every run plays the same samples. And the mix's
// safety: every voice plays with headroom, and a limiter gives the mix its level back without
// letting a pile of sounds reach full scale.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform::sdl {

// Mono samples within [-1, 1] of the sound named, or none when the name has no recipe.
std::vector<float> synthesize(std::string_view name, int sampleRate);

// Every name synthesize() has a recipe for.
std::span<const std::string_view> synthesizedNames();

// A 16-bit mono WAV file of the samples, each scaled by gain and held within full scale.
std::vector<unsigned char> wavOf(std::span<const float> samples, int sampleRate, float gain);

// What each voice is scaled by before the mixer sums them: eight sounds at full level still add up
// within full scale, so the sum never saturates before the limiter sees it.
constexpr float kVoiceHeadroom = 1.0f / 8.0f;
// What the limiter gives back to the summed voices, and the level it holds the mix under.
constexpr float kMixMakeup = 5.0f;
constexpr float kMixCeiling = 0.94f;

// A peak limiter on an interleaved 16-bit mix: the gain drops at once when a frame would pass the
// ceiling and recovers over a short release, so a single sound comes through at makeup level.
class MixLimiter {
 public:
  explicit MixLimiter(int sampleRate);
  void process(std::span<std::int16_t> interleaved, int channels);
  float gain() const { return gain_; }

 private:
  float gain_ = 1.0f;
  float release_;
};

}  // namespace platform::sdl
