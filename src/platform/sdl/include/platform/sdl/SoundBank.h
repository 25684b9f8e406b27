#pragma once
// The game's sounds, made by code at start-up from recipes (SoundRecipes.h) with fixed seeds, so
// every run plays the same samples, and each set to its level in the mix by its loudness over its
// loudest 100 ms (Loudness.h), not by its peak: a steady tone and a short crack at one level
// sound equally loud. docs/sound.md lists the levels and why.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform::sdl {

constexpr int kGameSampleRate = 44100;

enum class MixLevel {
  Slap,       // the loudest thing in a duel
  Effect,     // every other effect and jingle, the crowd's reactions
  Click,      // buttons and switches: heard, but set under the effects on purpose
  Ambience,   // beds that run under play: the room's murmur, the engine, the tyres
  MenuMusic,  // music with nothing else to hear
  PlayMusic,  // music under a duel or the stage
};

// The level of each kind, in LUFS over its loudest 100 ms.
double loudnessOf(MixLevel level);
constexpr bool isMusic(MixLevel level) {
  return level == MixLevel::MenuMusic || level == MixLevel::PlayMusic;
}

struct BankSound {
  std::string_view name;  // the clip's name, as the scenes' sound kit calls it
  MixLevel level;
  std::vector<float> (*make)(int rate, int take);
  int takes = 1;            // a sound with more is played as one of them, picked each time
  bool ducksMusic = false;  // the music dips while it sounds
  // Sounds of one family are made together when the first of them plays (the crowd's, as a duel
  // starts; each piece of music on its own); the rest as the device opens.
  std::string_view family = {};
};

std::span<const BankSound> bankSounds();
const BankSound* findBankSound(std::string_view name);

// A take of the sound as it plays in the game: mono, at its level, within full scale.
std::vector<float> bankSamples(const BankSound& sound, int sampleRate, int take = 0);

// The samples as 16-bit, held within full scale: what the mixer plays and a WAV file holds.
std::vector<std::int16_t> pcmOf(std::span<const float> samples);

// A 16-bit mono WAV file of the samples, held within full scale.
std::vector<unsigned char> wavOf(std::span<const float> samples, int sampleRate);

}  // namespace platform::sdl
