#pragma once
// The game's own mix of its voices, in the audio device's callback: every voice at its volume
// and pitch, the music dipped while a slap, a jingle or a cheer sounds, and a limiter on the sum
// so a pile of sounds never clips. The game's thread starts, stops and turns voices through a
// queue the callback empties, so neither waits for the other; nothing on the callback's side
// allocates.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace platform::sdl {

// What a voice plays: 16-bit samples at the mix's rate (half the memory of floats: the music is
// minutes of them) that outlive every voice playing them.
struct MixSound {
  std::span<const std::int16_t> samples;
  bool music = false;
  bool ducksMusic = false;
};

class VoiceMix {
 public:
  static constexpr int kVoices = 24;
  static constexpr float kCeiling = 0.94f;   // what the limiter holds the sum under
  static constexpr float kMusicDuck = 0.5f;  // the music's gain under a ducking sound (-6 dB)

  explicit VoiceMix(int sampleRate);

  // The game's side. A voice is its slot and the slot's use count, so a stale id never reaches a
  // newer sound; -1 when every slot is busy.
  int start(const MixSound& sound, float volume, bool loop);
  void stop(int voice);
  void setVolume(int voice, float volume);
  void setPitch(int voice, float ratio);  // 1 plays the samples as made
  bool isPlaying(int voice) const;

  // The callback's side: the next stretch of the mix, interleaved 16-bit, every channel alike.
  void mix(std::span<std::int16_t> interleaved, int channels);
  float musicGain() const { return duck_; }

 private:
  enum class Kind : std::uint8_t { Start, Stop, Volume, Pitch };
  struct Command {
    Kind kind;
    int slot;
    int use;
    const MixSound* sound;
    float value;
    bool loop;
  };
  struct Voice {
    const MixSound* sound = nullptr;
    double at = 0.0;
    float volume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    int use = 0;
  };
  static constexpr std::size_t kQueue = 512;
  static constexpr std::size_t kChunk = 256;

  bool push(const Command& command);
  void take();
  void play(Voice& voice, std::span<float> into);
  int slotOf(int voice) const;

  // The game's side.
  std::array<int, kVoices> uses_{};
  std::array<int, kVoices> stopped_{};
  // Shared: the queue, and for each slot the last use whose sound ran out.
  std::array<Command, kQueue> queue_{};
  std::atomic<std::size_t> written_{0}, read_{0};
  std::array<std::atomic<int>, kVoices> ended_{};
  // The callback's side.
  std::array<Voice, kVoices> voices_{};
  std::array<float, kChunk> effects_{}, music_{};
  float duck_ = 1.0f, duckFall_, duckRise_;
  float limit_ = 1.0f, limitRelease_;
};

}  // namespace platform::sdl
