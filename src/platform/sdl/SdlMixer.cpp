#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/Debug.h"

namespace platform::sdl {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kLongClip = 3.0f;  // seconds: longer clips are music, played as a phrase
constexpr float kPi = 3.14159265358979f;

void putLittle(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void putTag(std::vector<unsigned char>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

// A note of the pentatonic scale picked by the clip's name, so each sound keeps its own pitch.
float pitchOf(const std::string& name, int step) {
  static constexpr int kScale[] = {0, 2, 4, 7, 9};
  const std::size_t h = std::hash<std::string>{}(name) + static_cast<std::size_t>(step) * 7;
  const int semitones = kScale[h % 5] + 12 * static_cast<int>((h / 5) % 2);
  return 392.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

}  // namespace

std::vector<unsigned char> clipTone(const engine::AudioClip& clip, int sampleRate) {
  const bool music = clip.length > kLongClip;
  const float seconds = music ? 4.0f : std::clamp(clip.length, 0.05f, kLongClip);
  const float noteSeconds = music ? 0.5f : seconds;
  const float loudness = music ? 0.12f : 0.35f;
  const auto count = static_cast<std::uint32_t>(seconds * static_cast<float>(sampleRate));
  // Sized up front: the header and every sample go in without the vector growing.
  std::vector<unsigned char> wav;
  wav.reserve(44 + std::size_t{count} * 2);
  putTag(wav, "RIFF");
  putLittle(wav, 36 + count * 2, 4);
  putTag(wav, "WAVEfmt ");
  putLittle(wav, 16, 4);
  putLittle(wav, 1, 2);  // PCM
  putLittle(wav, 1, 2);  // mono
  putLittle(wav, static_cast<std::uint32_t>(sampleRate), 4);
  putLittle(wav, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  putLittle(wav, 2, 2);
  putLittle(wav, 16, 2);
  putTag(wav, "data");
  putLittle(wav, count * 2, 4);
  for (std::uint32_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    const int note = static_cast<int>(t / noteSeconds);
    const float inNote = t - static_cast<float>(note) * noteSeconds;
    const float envelope = std::min(inNote / 0.01f, 1.0f) * std::exp(-3.0f * inNote / noteSeconds);
    const float sample = loudness * envelope * std::sin(2.0f * kPi * pitchOf(clip.name, note) * t);
    putLittle(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767.0f)), 2);
  }
  return wav;
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::log(std::string("AUDIO: no audio, playing silent: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Debug::log(std::string("AUDIO: no audio device, playing silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  open_ = true;
  return true;
}

Mix_Chunk* SdlMixer::chunk(const engine::AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  const std::vector<unsigned char> wav = clipTone(clip, kSampleRate);
  Mix_Chunk* made = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!made) engine::Debug::log("AUDIO: cannot make the sound of " + clip.name + ": " + Mix_GetError());
  chunks_.emplace(clip.name, made);
  return made;
}

int SdlMixer::channelOf(int voice) const {
  if (voice < 0) return -1;
  const int channel = voice % kVoices;
  return uses_[static_cast<std::size_t>(channel)] == voice / kVoices ? channel : -1;
}

int SdlMixer::play(const engine::AudioClip& clip, float volume, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return -1;
  const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0 || channel >= kVoices) return -1;
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  const int use = ++uses_[static_cast<std::size_t>(channel)];
  return use * kVoices + channel;
}

void SdlMixer::stop(int voice) {
  if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixer::isPlaying(int voice) const {
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::setVolume(int voice, float volume) {
  if (const int channel = channelOf(voice); channel >= 0) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }
}

}  // namespace platform::sdl
