#include "engine/Audio.h"

#include <algorithm>

#include "engine/SilentMixer.h"
#include "engine/Time.h"

namespace engine {
namespace {

// A function-local static is initialised on first use, so a call during another file's static
// initialisation still finds a valid slot.
AudioMixer*& installed() {
  static AudioMixer* mixer = nullptr;
  return mixer;
}

}  // namespace

AudioMixer& AudioMixer::current() {
  static SilentMixer silence;
  AudioMixer* mixer = installed();
  return mixer ? *mixer : silence;
}

void AudioMixer::setCurrent(AudioMixer* mixer) { installed() = mixer; }

void AudioMixer::accent(const AudioClip& clip, float gain) {
  accented_ = clip.name;
  accent_ = gain;
  accentedAt_ = Time::unscaledTime();
}

float AudioMixer::takeAccent(const AudioClip& clip) {
  constexpr double kAccentSeconds = 1.0;  // a hit with no sound of its own lends nothing to a later one
  if (accented_.empty() || clip.name != accented_) return 1.0f;
  accented_.clear();
  return Time::unscaledTime() - accentedAt_ <= kAccentSeconds ? accent_ : 1.0f;
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  AudioMixer& mixer = AudioMixer::current();
  if (voice_ >= 0) mixer.setVolume(voice_, audible());
  for (int voice : oneShots_) mixer.setVolume(voice, audible());
}

void AudioSource::play() {
  stop();
  // A disabled source stays silent: nothing would stop what it started.
  if (!clip || !isActiveAndEnabled()) return;
  voice_ = AudioMixer::current().play(*clip, audible(), loop);
}

void AudioSource::stop() {
  if (voice_ >= 0) AudioMixer::current().stop(voice_);
  voice_ = -1;
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
  if (!isActiveAndEnabled()) return;
  AudioMixer& mixer = AudioMixer::current();
  // Drops voices that have ended, so the list does not grow with every one-shot.
  std::erase_if(oneShots_, [&mixer](int voice) { return !mixer.isPlaying(voice); });
  const int voice = mixer.play(oneShot, audible(), false);
  if (voice >= 0) oneShots_.push_back(voice);
}

void AudioSource::setPitch(float ratio) {
  if (voice_ >= 0) AudioMixer::current().setPitch(voice_, ratio);
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioMixer::current().isPlaying(voice_); }

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
  AudioMixer& mixer = AudioMixer::current();
  for (int voice : oneShots_) mixer.stop(voice);
  oneShots_.clear();
}

}  // namespace engine
