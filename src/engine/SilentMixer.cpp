#include "engine/SilentMixer.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

int SilentMixer::play(const AudioClip& clip, float volume, bool loop) {
  volume *= takeAccent(clip);
  // Voices that have ended go now, so a long run does not pile them up.
  std::erase_if(voices_, [this](const Voice& v) { return !sounding(v); });
  const int id = nextId_++;
  voices_.push_back({id, clip.name, volume, loop, Time::unscaledTime() + clip.length});
  if (keepLog_) log_.push_back({clip.name, volume, loop});
  return id;
}

void SilentMixer::stop(int voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentMixer::isPlaying(int voice) const {
  const Voice* v = find(voice);
  return v && sounding(*v);
}

void SilentMixer::setVolume(int voice, float volume) {
  for (Voice& v : voices_) {
    if (v.id == voice) v.volume = volume;
  }
}

float SilentMixer::volumeOf(int voice) const { return isPlaying(voice) ? find(voice)->volume : -1.0f; }

std::vector<std::string> SilentMixer::playing() const {
  std::vector<std::string> names;
  for (const Voice& v : voices_) {
    if (sounding(v)) names.push_back(v.clip);
  }
  return names;
}

// The id counter runs on, so ids from before the clear match no later voice.
void SilentMixer::clear() {
  voices_.clear();
  log_.clear();
}

const SilentMixer::Voice* SilentMixer::find(int voice) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

bool SilentMixer::sounding(const Voice& v) const { return v.loop || Time::unscaledTime() < v.endsAt; }

}  // namespace engine
