/*
 * Plays named clips through SDL_mixer. Each clip becomes an in-memory WAV, taken from a
 * synthesized sound or else a fallback tone, and is kept by name until the mixer is destroyed.
 * open() has to succeed before play() can start a sound; it also hooks the limiter onto the final
 * mix. play() packs the channel and that channel's use count into the voice it returns, so stop(),
 * isPlaying() and setVolume() ignore a voice whose channel has since been given to another sound.
 */
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/Debug.h"
#include "platform/sdl/SoundSynth.h"

namespace platform::sdl {
namespace {

constexpr int kSampleRate = 44100;  // the device's, so no clip is resampled
constexpr float kLongClip = 3.0f;   // seconds: longer clips are music, played as a phrase
constexpr float kPi = 3.14159265358979f;

// A note of the pentatonic scale picked by the clip's name, so each sound keeps its own pitch.
float pitchOf(const std::string& name, int step) {
  static constexpr int kScale[] = {0, 2, 4, 7, 9};
  // Only h modulo 10 matters: five scale degrees in two octaves. Stepping by 7, which shares no
  // factor with 10, visits all ten notes before repeating. For h = 17, 17 % 5 picks 4 semitones
  // and (17 / 5) % 2 adds 12, so 16 semitones give about 988 Hz.
  const std::size_t h = std::hash<std::string>{}(name) + static_cast<std::size_t>(step) * 7;
  const int semitones = kScale[h % 5] + 12 * static_cast<int>((h / 5) % 2);
  return 392.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

}  // namespace

std::vector<unsigned char> clipTone(const engine::AudioClip& clip, int sampleRate, float gain) {
  // A synthesized sound has its own duration, so clip.length matters only for the fallback below.
  if (const std::vector<float> made = synthesize(clip.name, sampleRate); !made.empty())
    return wavOf(made, sampleRate, gain);
  const bool music = clip.length > kLongClip;
  const float seconds = music ? 4.0f : std::clamp(clip.length, 0.05f, kLongClip);
  const float noteSeconds = music ? 0.5f : seconds;
  const float loudness = music ? 0.12f : 0.35f;
  std::vector<float> tone(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)));
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    const int note = static_cast<int>(t / noteSeconds);
    const float inNote = t - static_cast<float>(note) * noteSeconds;
    // A 10 ms ramp, then a decay to about 5% by the note's end. The sine runs on t, not inNote, so
    // a new note may begin mid-wave; the ramp from zero hides that jump.
    const float envelope = std::min(inNote / 0.01f, 1.0f) * std::exp(-3.0f * inNote / noteSeconds);
    tone[i] = loudness * envelope * std::sin(2.0f * kPi * pitchOf(clip.name, note) * t);
  }
  return wavOf(tone, sampleRate, gain);
}

void SdlMixer::limitMix(void* mixer, unsigned char* stream, int bytes) {
  auto& self = *static_cast<SdlMixer*>(mixer);
  // SDL_mixer hands over a byte count, and each sample is two bytes. The limiter carries its gain
  // from one buffer to the next.
  self.limiter_.process({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2},
                        self.channels_);
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  // Playback stops and the callback is unhooked before the chunks and the limiter they use go
  // away.
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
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
    // Undoes the init above, so a later open() can start afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The device may differ from what was asked, so the limiter takes its real rate and channel
  // count. limitMix reads 16-bit samples, hence the format test.
  Mix_QuerySpec(&rate, &format, &channels);
  if (format == AUDIO_S16SYS) {
    channels_ = channels;
    limiter_ = MixLimiter(rate);
    // Hooked last, as the audio thread may call limitMix at once and needs channels_ and limiter_
    // ready.
    Mix_SetPostMix(&SdlMixer::limitMix, this);
  } else {
    engine::Debug::log("AUDIO: the device took another sample format, mixing without the limiter");
  }
  open_ = true;
  // Made now rather than at first play, so the music's seconds of samples never stall a frame.
  for (std::string_view name : synthesizedNames()) chunk({std::string(name), 1.0f});
  return true;
}

Mix_Chunk* SdlMixer::chunk(const engine::AudioClip& clip) {
  // The name alone is the key: a later clip with the same name but another length gets the first
  // one's sound. A failed clip is stored as null, so it is logged once and not retried.
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  const std::vector<unsigned char> wav = clipTone(clip, kSampleRate, kVoiceHeadroom);
  // The 1 makes SDL_mixer close the reader. The chunk holds its own samples, so wav may die on
  // return.
  Mix_Chunk* made = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!made) engine::Debug::log("AUDIO: cannot make the sound of " + clip.name + ": " + Mix_GetError());
  chunks_.emplace(clip.name, made);
  return made;
}

// Undoes the packing in play(). With 16 voices, for example, voice 35 is channel 3, use 2; once
// channel 3 plays again its count is 3 and voice 35 yields -1.
int SdlMixer::channelOf(int voice) const {
  if (voice < 0) return -1;
  const int channel = voice % kVoices;
  return uses_[static_cast<std::size_t>(channel)] == voice / kVoices ? channel : -1;
}

int SdlMixer::play(const engine::AudioClip& clip, float volume, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return -1;
  // The first -1 asks for any free channel; when all are busy the call fails and the sound is
  // dropped.
  const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0 || channel >= kVoices) return -1;
  // Set on every play, since a channel keeps the volume of its previous sound.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  const int use = ++uses_[static_cast<std::size_t>(channel)];
  return use * kVoices + channel;
}

void SdlMixer::stop(int voice) {
  // The test for -1 matters here and in the two methods below: SDL_mixer takes channel -1 to mean
  // all channels.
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
