#pragma once
// Sound through the audio device SDL2_mixer opens: the clips are the sound bank's (SoundBank.h),
// mixed by the game's own mix (VoiceMix.h) in the device's callback. The effects are made as the
// device opens; the crowd's sounds and each piece of music when they first play, so start-up
// stays quick. A clip with
// several takes plays one picked by the mixer's own generator, never the game's. Main thread only;
// without an audio device open() fails and the game stays silent.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "platform/sdl/SynthKit.h"
#include "platform/sdl/VoiceMix.h"

namespace platform::sdl {

struct BankSound;

class SdlMixer final : public engine::AudioMixer {
 public:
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
  void setPitch(int voice, float ratio) override;

 private:
  struct Takes {
    std::vector<std::vector<std::int16_t>> samples;
    std::vector<MixSound> sounds;  // over samples, which never move once made
  };
  void make(const BankSound& sound);
  const Takes* takes(const std::string& name);
  static void mixInto(void* mixer, unsigned char* stream, int bytes);

  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  std::map<std::string, Takes, std::less<>> made_;
  std::unique_ptr<VoiceMix> mix_;
  synth::Noise picker_{0x7a6eu};
};

}  // namespace platform::sdl
