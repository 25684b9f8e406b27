// Chimes and fanfares.
#include "platform/sdl/SoundRecipes.h"
#include "platform/sdl/SynthKit.h"

namespace platform::sdl::recipes {

using namespace synth;

std::vector<float> coin(int rate, int) {
  Buffer b(0.5f, rate);
  b.tones({{0.0f, note(B5), 0.09f, 0.8f, 0.002f, 0.2f}, {0.075f, note(E6), 0.425f, 1.0f, 0.002f, 0.14f}},
          kBell);
  return b.take();
}

std::vector<float> purchase(int rate, int) {
  Buffer b(1.0f, rate);
  b.tones({{0.0f, note(C5), 1.0f, 0.7f, 0.003f, 0.22f},
           {0.09f, note(E5), 0.91f, 0.7f, 0.003f, 0.22f},
           {0.18f, note(G5), 0.82f, 0.75f, 0.003f, 0.25f},
           {0.27f, note(C6), 0.73f, 0.9f, 0.003f, 0.35f}},
          kBell);
  return b.take();
}

// A short fanfare up a major chord to a held one.
std::vector<float> levelComplete(int rate, int) {
  Buffer b(2.2f, rate);
  const float held = 2.2f - 0.8f;
  b.tones({{0.0f, note(G4), 0.13f, 0.6f, 0.01f},
           {0.13f, note(C5), 0.13f, 0.6f, 0.01f},
           {0.26f, note(E5), 0.13f, 0.6f, 0.01f},
           {0.39f, note(G5), 0.26f, 0.7f, 0.01f},
           {0.66f, note(E5), 0.13f, 0.6f, 0.01f},
           {0.8f, note(G5), held, 0.45f, 0.015f, 0.9f},
           {0.8f, note(E5), held, 0.4f, 0.015f, 0.9f},
           {0.8f, note(C5), held, 0.4f, 0.015f, 0.9f},
           {0.8f, note(C4), held, 0.35f, 0.015f, 0.9f}},
          kBrass);
  return b.take();
}

// Down a minor chord, the last note sagging.
std::vector<float> levelFailed(int rate, int) {
  Buffer b(2.0f, rate);
  b.tones({{0.0f, note(G4), 0.4f, 0.8f, 0.01f, 0.6f},
           {0.42f, note(Eb4), 0.4f, 0.8f, 0.01f, 0.6f},
           {0.84f, note(D4), 0.3f, 0.7f, 0.01f, 0.6f},
           {1.12f, note(C4), 0.88f, 0.9f, 0.01f, 0.7f, -1.0f},
           {1.12f, note(C3), 0.88f, 0.4f, 0.02f, 0.7f}},
          kTriangle);
  return b.take();
}

// An upgrade bought: a tone sliding up two octaves, capped by a bell.
std::vector<float> powerUp(int rate, int) {
  Buffer b(0.7f, rate);
  b.tone({0.0f, note(C4), 0.45f, 0.6f, 0.01f, 10.0f, 24.0f}, kTriangle);
  b.tone({0.42f, note(C6), 0.28f, 0.8f, 0.002f, 0.12f}, kBell);
  return b.take();
}

// Experience gained: quick blips climbing a major arpeggio, each a little brighter.
std::vector<float> xpUp(int rate, int) {
  Buffer b(0.5f, rate);
  b.tones({{0.0f, note(C5), 0.07f, 0.7f, 0.002f, 0.08f},
           {0.07f, note(E5), 0.07f, 0.75f, 0.002f, 0.08f},
           {0.14f, note(G5), 0.07f, 0.8f, 0.002f, 0.08f},
           {0.21f, note(C6), 0.25f, 0.9f, 0.002f, 0.12f}},
          kSquarish);
  return b.take();
}

// Experience lost: the blips fall through a minor chord, the last one sagging.
std::vector<float> xpDown(int rate, int) {
  Buffer b(0.55f, rate);
  b.tones({{0.0f, note(G5), 0.08f, 0.8f, 0.002f, 0.09f},
           {0.08f, note(Eb4 + 12), 0.08f, 0.75f, 0.002f, 0.09f},
           {0.16f, note(C5), 0.08f, 0.7f, 0.002f, 0.09f},
           {0.24f, note(G4), 0.28f, 0.7f, 0.002f, 0.14f, -2.0f}},
          kSquarish);
  return b.take();
}

// Parked: the car's two-note chime, then a third ringing on.
std::vector<float> parkingComplete(int rate, int) {
  Buffer b(1.2f, rate);
  b.tones({{0.0f, note(E5), 0.5f, 0.8f, 0.002f, 0.3f},
           {0.18f, note(C5), 0.5f, 0.8f, 0.002f, 0.3f},
           {0.36f, note(G5), 0.84f, 0.9f, 0.002f, 0.4f}},
          kBell);
  return b.take();
}

}  // namespace platform::sdl::recipes
