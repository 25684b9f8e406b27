#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Debug.h"
#include "platform/sdl/SoundBank.h"

namespace platform::sdl {

void SdlMixer::mixInto(void* mixer, unsigned char* stream, int bytes) {
  auto& self = *static_cast<SdlMixer*>(mixer);
  self.mix_->mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2},
                 self.channels_);
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::log(std::string("AUDIO: no audio, playing silent: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kGameSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Debug::log(std::string("AUDIO: no audio device, playing silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels_);
  if (format != AUDIO_S16SYS) {  // the mix writes 16-bit samples; anything else would be noise
    engine::Debug::log("AUDIO: the device took another sample format, playing silent");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Made now rather than at first play, so a slap never waits for its samples; the crowd and the
  // music wait for their place, whose scene is starting anyway.
  for (const BankSound& sound : bankSounds())
    if (sound.family.empty()) make(sound);
  mix_ = std::make_unique<VoiceMix>(rate_);
  Mix_HookMusic(&SdlMixer::mixInto, this);
  open_ = true;
  return true;
}

void SdlMixer::make(const BankSound& sound) {
  Takes& made = made_[std::string(sound.name)];
  for (int take = 0; take < sound.takes; ++take)
    made.samples.push_back(pcmOf(bankSamples(sound, rate_, take)));
  for (const std::vector<std::int16_t>& samples : made.samples)
    made.sounds.push_back({samples, isMusic(sound.level), sound.ducksMusic});
}

const SdlMixer::Takes* SdlMixer::takes(const std::string& name) {
  if (auto it = made_.find(name); it != made_.end()) return &it->second;
  const BankSound* sound = findBankSound(name);
  if (!sound) {
    engine::Debug::log("AUDIO: no sound in the bank for the clip " + name);
    made_[name];  // said once
    return nullptr;
  }
  for (const BankSound& kin : bankSounds())
    if (kin.family == sound->family) make(kin);
  return &made_.at(name);
}

int SdlMixer::play(const engine::AudioClip& clip, float volume, bool loop) {
  if (!open_) return -1;
  const Takes* made = takes(clip.name);
  if (!made || made->sounds.empty()) return -1;
  const auto pick =
      static_cast<std::size_t>((picker_.next() + 1.0f) * 0.5f * static_cast<float>(made->sounds.size()));
  return mix_->start(made->sounds[std::min(pick, made->sounds.size() - 1)],
                     std::clamp(volume * takeAccent(clip), 0.0f, 1.0f), loop);
}

void SdlMixer::stop(int voice) {
  if (open_) mix_->stop(voice);
}

bool SdlMixer::isPlaying(int voice) const { return open_ && mix_->isPlaying(voice); }

void SdlMixer::setVolume(int voice, float volume) {
  if (open_) mix_->setVolume(voice, std::clamp(volume, 0.0f, 1.0f));
}

void SdlMixer::setPitch(int voice, float ratio) {
  if (open_) mix_->setPitch(voice, std::clamp(ratio, 0.25f, 4.0f));
}

}  // namespace platform::sdl
