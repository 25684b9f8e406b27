#include "platform/sdl/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/Loudness.h"
#include "platform/sdl/SoundRecipes.h"

namespace platform::sdl {
namespace {

using namespace recipes;
using L = MixLevel;

// By the clip names of the scenes' sound kit.
constexpr BankSound kBank[] = {
    {"slap", L::Slap, slap, 3, true},
    {"whoosh", L::Effect, whoosh},
    {"transition", L::Effect, transition},
    {"button_click", L::Click, buttonClick},
    {"light_switch", L::Click, lightSwitch},
    {"seat_belt", L::Effect, seatBelt},
    {"timer_warning", L::Effect, timerWarning},
    {"horn", L::Effect, horn},
    {"coin", L::Effect, coin},
    {"purchase", L::Effect, purchase, 1, true},
    {"level_complete", L::Effect, levelComplete, 1, true},
    {"level_failed", L::Effect, levelFailed, 1, true},
    {"power_up", L::Effect, powerUp},
    {"xp_up", L::Effect, xpUp},
    {"xp_down", L::Effect, xpDown},
    {"parking_complete", L::Effect, parkingComplete, 1, true},
    {"crash", L::Effect, crash},
    {"blast", L::Effect, blast},
    {"engine", L::Ambience, engine},
    {"tyres", L::Ambience, tyres},
    {"crowd_murmur", L::Ambience, crowdMurmur, 1, false, "crowd"},
    {"crowd_cheer", L::Effect, crowdCheer, 1, true, "crowd"},
    {"crowd_gasp", L::Effect, crowdGasp, 1, false, "crowd"},
    {"crowd_groan", L::Effect, crowdGroan, 1, true, "crowd"},
    {"applause", L::Effect, applause, 1, true, "crowd"},
    {"referee_whistle", L::Effect, refereeWhistle, 1, false, "crowd"},
    {"music_menu", L::MenuMusic, menuMusic, 1, false, "music_menu"},
    {"music_duel", L::PlayMusic, duelMusic, 1, false, "music_duel"},
    {"music_stage", L::PlayMusic, stageMusic, 1, false, "music_stage"},
};

void putLittle(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

double loudnessOf(MixLevel level) {
  switch (level) {
    case L::Slap:
      return -16.0;
    case L::Effect:
      return -17.0;
    case L::Click:
      return -25.0;
    case L::Ambience:
      return -29.0;
    case L::MenuMusic:
      return -24.0;
    case L::PlayMusic:
      return -27.0;
  }
  return -17.0;
}

std::span<const BankSound> bankSounds() { return kBank; }

const BankSound* findBankSound(std::string_view name) {
  for (const BankSound& s : kBank)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<float> bankSamples(const BankSound& sound, int sampleRate, int take) {
  std::vector<float> samples = sound.make(sampleRate, take);
  const double gain = std::pow(10.0, (loudnessOf(sound.level) - loudestLoudness(samples, sampleRate)) / 20.0);
  for (float& s : samples) s = std::clamp(static_cast<float>(s * gain), -1.0f, 1.0f);
  return samples;
}

std::vector<std::int16_t> pcmOf(std::span<const float> samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (float s : samples)
    pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return pcm;
}

std::vector<unsigned char> wavOf(std::span<const float> samples, int sampleRate) {
  const auto count = static_cast<std::uint32_t>(samples.size());
  std::vector<unsigned char> wav;
  wav.reserve(44 + std::size_t{count} * 2);
  for (char c : std::string_view("RIFF")) wav.push_back(static_cast<unsigned char>(c));
  putLittle(wav, 36 + count * 2, 4);
  for (char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<unsigned char>(c));
  putLittle(wav, 16, 4);
  putLittle(wav, 1, 2);  // PCM
  putLittle(wav, 1, 2);  // mono
  putLittle(wav, static_cast<std::uint32_t>(sampleRate), 4);
  putLittle(wav, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  putLittle(wav, 2, 2);
  putLittle(wav, 16, 2);
  for (char c : std::string_view("data")) wav.push_back(static_cast<unsigned char>(c));
  putLittle(wav, count * 2, 4);
  for (std::int16_t value : pcmOf(samples)) putLittle(wav, static_cast<std::uint16_t>(value), 2);
  return wav;
}

}  // namespace platform::sdl
