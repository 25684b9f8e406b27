#pragma once
// The mixer of headless runs: plays nothing, but keeps each voice for as long as its clip would
// sound (on unscaled time; a loop until stopped). A test's mixer also logs every start, so the
// test can hear it; the game's own keeps no log, which would grow for as long as the run goes on.

#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine {

class SilentMixer final : public AudioMixer {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    bool operator==(const Played&) const = default;
  };

  enum class Log { Off, Kept };
  explicit SilentMixer(Log log = Log::Off) : keepLog_(log == Log::Kept) {}

  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVolume(int voice, float volume) override;

  // Volume of a playing voice; -1 when it is not playing.
  float volumeOf(int voice) const;
  // Clip names of the voices playing now, oldest first.
  std::vector<std::string> playing() const;

  const std::vector<Played>& log() const { return log_; }  // empty unless Log::Kept
  void clear();                                            // forgets the log and stops every voice

 private:
  struct Voice {
    int id;
    std::string clip;
    float volume;
    bool loop;
    double endsAt;
  };
  const Voice* find(int voice) const;
  bool sounding(const Voice& v) const;

  std::vector<Voice> voices_;
  bool keepLog_;
  std::vector<Played> log_;
  int nextId_ = 0;  // ids are never reused, so a stale id cannot stop someone else's sound
};

}  // namespace engine
