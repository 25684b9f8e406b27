#pragma once
// Audio sources over a mixer. The mixer is a backend (SDL_mixer in a window, silence headless);
// a source knows only clips by name and asks the mixer to play them.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace platform {
class ServicesScope;
}

namespace engine {

// A sound asset, named as the files under assets/sounds/ are.
struct AudioClip {
  std::string name;
  float length = 1.0f;  // seconds
};

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  // Starts the clip on a free voice; returns its id, or -1 when none is free.
  virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual bool isPlaying(int voice) const = 0;
  virtual void setVolume(int voice, float volume) = 0;
  // Plays the voice faster (and higher) or slower; a mixer that cannot leaves it as it is.
  virtual void setPitch(int /*voice*/, float /*ratio*/) {}

  // The mixer every source plays on: the one in the installed services context, else silence.
  static AudioMixer& current();

  // Presentation's say in how hard the next start of a clip lands: it plays at `gain` times its
  // source's volume (a slap as hard as its damage). Kept for that one start, within a second.
  void accent(const AudioClip& clip, float gain);

 protected:
  // What the accent asks of this start of the clip, once; 1 when nothing is asked.
  float takeAccent(const AudioClip& clip);

 private:
  std::string accented_;
  float accent_ = 1.0f;
  double accentedAt_ = 0.0;

  // The services context lives above the engine; its scope is the one writer of this slot.
  friend class platform::ServicesScope;
  static void setCurrent(AudioMixer* mixer);  // nullptr restores silence
};

class AudioSource : public Behaviour {
  SLAPDUEL_BEHAVIOUR(AudioSource)
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  bool mute() const { return mute_; }
  void setMute(bool mute);
  // Starts the assigned clip from its beginning, stopping it where it was playing.
  void play();
  void stop();
  // Plays the clip once over whatever plays, without changing the assigned clip.
  void playOneShot(const AudioClip& oneShot);
  bool isPlaying() const;
  // Of the assigned clip's voice: an engine's note following its car's speed.
  void setPitch(float ratio);

  void onEnable() override;
  void onDisable() override;

 private:
  float audible() const { return mute_ ? 0.0f : volume; }
  int voice_ = -1;
  std::vector<int> oneShots_;
  bool mute_ = false;
};

}  // namespace engine
