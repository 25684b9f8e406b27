#pragma once
// Sound through SDL2_mixer. The clips are made by code (SoundSynth.h); a clip without a recipe plays
// a tone made up from its name: a short beep for an effect, a soft repeating phrase for a long clip
// (music). Every voice plays with headroom and the summed mix goes through a limiter. Main thread
// only, but for the limiter on the audio thread. Without an audio device open() fails and the game
// stays silent.

#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/sdl/SoundSynth.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlMixer final : public engine::AudioMixer {
 public:
  static constexpr int kVoices = 24;

  SdlMixer() = default;
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // Starts the audio device on its own, so a machine without one still gets its window.
  bool open();

  int play(const engine::AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;

 private:
  Mix_Chunk* chunk(const engine::AudioClip& clip);
  static void limitMix(void* mixer, unsigned char* stream, int bytes);
  // A voice is its channel and the channel's use count, so a stale id never stops a newer sound.
  int channelOf(int voice) const;

  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::vector<int> uses_ = std::vector<int>(kVoices, 0);
  int channels_ = 2;
  MixLimiter limiter_{44100};
};

// A 16-bit mono WAV file, in memory, of the sound the mixer plays for a clip, its samples scaled by
// gain: the clip's recipe, or a tone made up from its name when it has none.
std::vector<unsigned char> clipTone(const engine::AudioClip& clip, int sampleRate, float gain = 1.0f);

}  // namespace platform::sdl
