// Music for each place, written as data: a chord a bar, and an arrangement that plays it. Four
// sections of four bars (the theme, a second part, the theme again and an ending), so a piece
// runs over half a minute before it comes round. The bass sits an octave higher than it would on
// a big system and is played by a plucked timbre whose upper partials carry it: a phone's speaker
// plays little below 200 Hz.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/sdl/SoundRecipes.h"
#include "platform/sdl/SynthKit.h"

namespace platform::sdl::recipes {

using namespace synth;

namespace {

struct Chord {
  int bass;
  std::array<int, 3> notes;  // in the octave above the bass
};

enum class Beat {
  Easy,   // half-note bass, a soft kick on the bar, hats between beats
  Drive,  // eighth-note bass, kick on one and three, a clap on two and four
  Race,   // eighth-note bass, a kick on every beat, a clap on two and four
};

struct Song {
  float bpm;
  std::span<const Chord, 16> bars;
  Beat beat;
  const Timbre& lead;
  float leadAmp;
  std::uint32_t seed;
};

constexpr int Gs3 = -13, Fs4 = -3, Cs4 = -8;

constexpr Chord kC{C3, {E3, G3, C4}}, kAm{A2 + 12, {C4, E4, A3}}, kF{F3, {A3, C4, F4}},
    kG{G2 + 12, {B3, D4, G4}}, kEm{E3, {G3, B3, E4}}, kDm{D3, {F3, A3, D4}}, kE{E3, {Gs3, B3, E4}},
    kBb{Bb2 + 12, {D4, F4, Bb3}}, kD{D3, {Fs4 - 12, A3, D4}}, kA{A2 + 12, {Cs4, E4, A3}};

constexpr std::array<Chord, 16> kMenuBars = {kC, kAm, kF, kG, kF, kG, kEm, kAm,
                                             kC, kAm, kF, kG, kF, kG, kC,  kC};
constexpr std::array<Chord, 16> kDuelBars = {kAm, kF, kG, kE, kDm, kAm, kBb, kE,
                                             kAm, kF, kG, kE, kF,  kG,  kAm, kAm};
constexpr std::array<Chord, 16> kStageBars = {kD, kA, kBb, kC, kG, kD, kA, kA,
                                              kD, kA, kBb, kC, kG, kA, kD, kD};

// Rhythms of a bar of melody in eighths; a negative length rests.
constexpr std::array<std::array<int, 5>, 6> kRhythms = {{
    {2, 2, 2, 2, 0},
    {3, 1, 2, 2, 0},
    {1, 1, 2, 4, 0},
    {4, 2, 2, 0, 0},
    {2, 1, 1, 4, 0},
    {2, -2, 1, 1, 2},
}};

class Arranger {
 public:
  Arranger(const Song& song, int rate)
      : song_(song), beat_(60.0f / song.bpm), b_(16 * 4 * beat_, rate, true), hats_(song.seed) {}

  std::vector<float> play() {
    for (std::size_t bar = 0; bar < song_.bars.size(); ++bar) {
      const float at = static_cast<float>(bar) * 4 * beat_;
      bass(at, song_.bars[bar]);
      arpeggio(at, song_.bars[bar]);
      drums(at);
      melody(at, bar);
    }
    return b_.take();
  }

 private:
  void bass(float at, const Chord& c) {
    if (song_.beat == Beat::Easy) {
      for (int half = 0; half < 2; ++half)
        b_.tone({at + static_cast<float>(half) * 2 * beat_, note(half ? c.notes[1] - 12 : c.bass),
                 2 * beat_ + 0.03f, 0.42f, 0.006f, 0.7f},
                kPluck);
      return;
    }
    static constexpr int kOctaves[] = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int e = 0; e < 8; ++e)
      b_.tone({at + static_cast<float>(e) * beat_ / 2, note(c.bass + kOctaves[e]), beat_ / 2, 0.36f, 0.004f,
               0.18f},
              kPluck);
  }

  void arpeggio(float at, const Chord& c) {
    static constexpr int kWalk[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int e = 0; e < 8; ++e)
      b_.tone({at + static_cast<float>(e) * beat_ / 2, note(c.notes[static_cast<std::size_t>(kWalk[e])] + 12),
               beat_ * 0.8f, 0.1f, 0.004f, 0.15f},
              kTriangle);
  }

  void drums(float at) {
    for (int beat = 0; beat < 4; ++beat) {
      const float on = at + static_cast<float>(beat) * beat_;
      const bool kick = song_.beat == Beat::Race || beat == 0 || (song_.beat == Beat::Drive && beat == 2);
      if (kick) hit(on, Hit::Kick);
      if (song_.beat != Beat::Easy && beat % 2 == 1) hit(on, Hit::Clap);
      hit(on + beat_ / 2, Hit::Hat);
    }
  }

  enum class Hit { Kick, Clap, Hat };
  // Each hit gets fresh filter state, so the loop repeats exactly.
  void hit(float at, Hit kind) {
    Svf filter;
    const int rate = b_.rate();
    const std::size_t first = b_.at(at);
    float phase = 0.0f;
    for (std::size_t i = 0; i < b_.at(kind == Hit::Kick ? 0.12f : 0.06f); ++i) {
      const float t = seconds(i, rate);
      float v = 0.0f;
      if (kind == Hit::Kick) {  // a knock more than a boom: the speaker cannot move the air for one
        phase += 2.0f * kPi * (90.0f + 150.0f * std::exp(-t / 0.015f)) / static_cast<float>(rate);
        v = 0.3f * std::sin(phase) * std::exp(-t / 0.05f);
      } else if (kind == Hit::Clap) {
        filter.step(hats_.next(), 1700.0f, 0.9f, rate);
        v = 0.22f * filter.band * std::exp(-t / 0.02f);
      } else {
        filter.step(hats_.next(), 7500.0f, 1.0f, rate);
        v = 0.05f * filter.high * std::exp(-t / 0.012f);
      }
      b_.add(first + i, v);
    }
  }

  // The theme's two appearances share their notes: bar b of the third section plays as bar b of
  // the first.
  void melody(float at, std::size_t bar) {
    const std::size_t section = bar / 4 == 2 ? 0 : bar / 4;
    Noise pick(song_.seed * 31u + static_cast<std::uint32_t>(section * 4 + bar % 4) * 7919u + 1u);
    const Chord& c = song_.bars[bar];
    std::array<int, 6> pitches{};
    for (std::size_t i = 0; i < 3; ++i) {
      pitches[i] = c.notes[i] + 12;
      pitches[i + 3] = c.notes[i] + 24;
    }
    std::sort(pitches.begin(), pitches.end());
    const auto& rhythm = kRhythms[static_cast<std::size_t>((pick.next() + 1.0f) * 2.999f)];
    float eighths = 0.0f;
    for (int length : rhythm) {
      if (length == 0) break;
      const float start = at + eighths * beat_ / 2;
      eighths += static_cast<float>(std::abs(length));
      if (length < 0) continue;
      place_ = std::clamp(place_ + static_cast<int>(std::lround(pick.next() * 1.6f)), 0, 5);
      b_.tone({start, note(pitches[static_cast<std::size_t>(place_)]),
               static_cast<float>(length) * beat_ / 2 + 0.03f, song_.leadAmp, 0.008f, 0.8f},
              song_.lead);
    }
  }

  const Song& song_;
  float beat_;
  Buffer b_;
  Noise hats_;
  int place_ = 2;
};

}  // namespace

std::vector<float> menuMusic(int rate, int) {
  return Arranger({112.0f, kMenuBars, Beat::Easy, kReed, 0.22f, 0x4a7u}, rate).play();
}

std::vector<float> duelMusic(int rate, int) {
  return Arranger({126.0f, kDuelBars, Beat::Drive, kSquarish, 0.16f, 0xd0e1u}, rate).play();
}

std::vector<float> stageMusic(int rate, int) {
  return Arranger({120.0f, kStageBars, Beat::Race, kBrass, 0.15f, 0x57a6u}, rate).play();
}

}  // namespace platform::sdl::recipes
