#include "platform/sdl/VoiceMix.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

float towards(float seconds, int rate) {
  return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(rate)));
}

}  // namespace

VoiceMix::VoiceMix(int sampleRate)
    : duckFall_(towards(0.03f, sampleRate)),
      duckRise_(towards(0.4f, sampleRate)),
      limitRelease_(towards(0.08f, sampleRate)) {}

int VoiceMix::slotOf(int voice) const {
  if (voice < 0) return -1;
  const int slot = voice % kVoices;
  return uses_[static_cast<std::size_t>(slot)] == voice / kVoices ? slot : -1;
}

bool VoiceMix::isPlaying(int voice) const {
  const int slot = slotOf(voice);
  if (slot < 0) return false;
  const auto s = static_cast<std::size_t>(slot);
  return uses_[s] > stopped_[s] && uses_[s] > ended_[s].load(std::memory_order_acquire);
}

int VoiceMix::start(const MixSound& sound, float volume, bool loop) {
  for (std::size_t s = 0; s < uses_.size(); ++s) {
    const int slot = static_cast<int>(s);
    if (isPlaying(uses_[s] * kVoices + slot)) continue;
    if (!push({Kind::Start, slot, uses_[s] + 1, &sound, volume, loop})) return -1;
    return ++uses_[s] * kVoices + slot;
  }
  return -1;
}

void VoiceMix::stop(int voice) {
  if (const int slot = slotOf(voice);
      slot >= 0 && push({Kind::Stop, slot, voice / kVoices, nullptr, 0.0f, false}))
    stopped_[static_cast<std::size_t>(slot)] = voice / kVoices;
}

void VoiceMix::setVolume(int voice, float volume) {
  if (const int slot = slotOf(voice); slot >= 0)
    push({Kind::Volume, slot, voice / kVoices, nullptr, volume, false});
}

void VoiceMix::setPitch(int voice, float ratio) {
  if (const int slot = slotOf(voice); slot >= 0)
    push({Kind::Pitch, slot, voice / kVoices, nullptr, ratio, false});
}

bool VoiceMix::push(const Command& command) {
  const std::size_t written = written_.load(std::memory_order_relaxed);
  if (written - read_.load(std::memory_order_acquire) >= kQueue) return false;
  queue_[written % kQueue] = command;
  written_.store(written + 1, std::memory_order_release);
  return true;
}

void VoiceMix::take() {
  const std::size_t written = written_.load(std::memory_order_acquire);
  std::size_t read = read_.load(std::memory_order_relaxed);
  for (; read != written; ++read) {
    const Command& c = queue_[read % kQueue];
    Voice& v = voices_[static_cast<std::size_t>(c.slot)];
    if (c.kind == Kind::Start) {
      v = {c.sound, 0.0, c.value, 1.0f, c.loop, c.use};
    } else if (v.use == c.use && v.sound) {
      if (c.kind == Kind::Stop) {
        v.sound = nullptr;
        ended_[static_cast<std::size_t>(c.slot)].store(c.use, std::memory_order_release);
      } else if (c.kind == Kind::Volume) {
        v.volume = c.value;
      } else {
        v.pitch = c.value;
      }
    }
  }
  read_.store(read, std::memory_order_release);
}

// Adds the voice into the buffer, reading between samples for a pitch other than 1.
void VoiceMix::play(Voice& v, std::span<float> into) {
  constexpr float kScale = 1.0f / 32767.0f;
  const std::span<const std::int16_t> s = v.sound->samples;
  const auto size = static_cast<double>(s.size());
  for (float& out : into) {
    if (v.at >= size) {
      if (!v.loop || s.empty()) {
        v.sound = nullptr;
        ended_[static_cast<std::size_t>(&v - voices_.data())].store(v.use, std::memory_order_release);
        return;
      }
      v.at = std::fmod(v.at, size);
    }
    const auto i = static_cast<std::size_t>(v.at);
    const auto frac = static_cast<float>(v.at - static_cast<double>(i));
    const auto here = static_cast<float>(s[i]);
    const float next =
        i + 1 < s.size() ? static_cast<float>(s[i + 1]) : (v.loop ? static_cast<float>(s[0]) : 0.0f);
    out += v.volume * kScale * (here + (next - here) * frac);
    v.at += v.pitch;
  }
}

void VoiceMix::mix(std::span<std::int16_t> interleaved, int channels) {
  take();
  const auto step = static_cast<std::size_t>(std::max(channels, 1));
  const std::size_t frames = interleaved.size() / step;
  for (std::size_t from = 0; from < frames; from += kChunk) {
    const std::size_t count = std::min(kChunk, frames - from);
    const std::span<float> effects(effects_.data(), count), music(music_.data(), count);
    std::fill(effects.begin(), effects.end(), 0.0f);
    std::fill(music.begin(), music.end(), 0.0f);
    bool ducked = false;
    for (Voice& v : voices_) {
      if (!v.sound) continue;
      ducked = ducked || v.sound->ducksMusic;
      play(v, v.sound->music ? music : effects);
    }
    const float duckTo = ducked ? kMusicDuck : 1.0f;
    const float rate = ducked ? duckFall_ : duckRise_;
    for (std::size_t i = 0; i < count; ++i) {
      duck_ += (duckTo - duck_) * rate;
      const float sum = effects[i] + duck_ * music[i];
      // The gain drops at once when the sum would pass the ceiling and recovers over a short release.
      const float want = std::abs(sum) > kCeiling ? kCeiling / std::abs(sum) : 1.0f;
      limit_ = want < limit_ ? want : limit_ + (want - limit_) * limitRelease_;
      const auto out =
          static_cast<std::int16_t>(std::lround(std::clamp(sum * limit_, -1.0f, 1.0f) * 32767.0f));
      std::fill_n(interleaved.begin() + static_cast<std::ptrdiff_t>((from + i) * step), step, out);
    }
  }
}

}  // namespace platform::sdl
