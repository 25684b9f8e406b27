#include "scenes/CountingText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace scenes {
namespace {

// The whole number a text starts with; false for any other text.
bool numberIn(const std::string& text, long& out) {
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, out).ec == std::errc{};
}

}  // namespace

void CountingText::update() {
  if (source->text != seen_) {
    long next = 0;
    long now = 0;
    const bool wasNumber = numberIn(shown->text, now);
    if (numberIn(source->text, next) && wasNumber && !seen_.empty()) {
      from_ = now;  // from what shows, even in the middle of a count
      to_ = next;
      at_ = 0.0f;
      counting_ = true;
    } else {
      // The first value, or a text that is not a number, shows as it is.
      shown->text = source->text;
      counting_ = false;
    }
    seen_ = source->text;
  }
  if (!counting_) return;
  // The window's clock: a booking at a stopped time still counts.
  at_ = std::min(1.0f, at_ + engine::Time::unscaledDeltaTime() / kCountSeconds);
  const float eased = 1.0f - (1.0f - at_) * (1.0f - at_) * (1.0f - at_);
  shown->text = std::to_string(from_ + std::lround(static_cast<float>(to_ - from_) * eased));
  if (at_ >= 1.0f) counting_ = false;
}

void CountingText::describe(engine::TypeBuilder<CountingText>& type) {
  type.field("source", &CountingText::source).field("shown", &CountingText::shown);
}

}  // namespace scenes
