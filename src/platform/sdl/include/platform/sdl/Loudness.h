#pragma once
// How loud a sound is to the ear, not how high its peaks reach: the K-weighted loudness of
// broadcast meters (a shelf that lifts the upper mids and a cut below 40 Hz, as the ear hears),
// over the loudest 100 ms of the sound. The bank sets every sound's level by it.

#include <span>

namespace platform::sdl {

// In LUFS (a full-scale 1 kHz sine reads about -3); a window runs past a sound shorter than itself
// into silence. -infinity for silence.
double loudestLoudness(std::span<const float> samples, int sampleRate, double windowSeconds = 0.1);

}  // namespace platform::sdl
