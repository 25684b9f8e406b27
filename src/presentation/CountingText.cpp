#include "presentation/CountingText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"

namespace presentation {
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
    long reward = 0;
    const bool number = numberIn(source->text, next);
    if (number && !seen_.empty() && numberIn(shown->text, now)) {
      countTo(now, next);  // from what shows, even in the middle of a count
    } else if (number && countedIn && numberIn(countedIn->text, reward) && reward > 0) {
      countTo(next - reward, next);
    } else {
      shown->text = source->text;  // a word, or the first value, shows as it is
      counting_ = false;
    }
    seen_ = source->text;
  }
  if (!counting_ || platform::advertCoversPicture()) return;
  // The window's clock: a booking at a stopped time still counts.
  at_ = std::min(1.0f, at_ + engine::Time::unscaledDeltaTime() / kCountSeconds);
  const float eased = 1.0f - (1.0f - at_) * (1.0f - at_) * (1.0f - at_);
  shown->text = std::to_string(from_ + std::lround(static_cast<float>(to_ - from_) * eased));
  if (at_ >= 1.0f) counting_ = false;
}

void CountingText::countTo(long from, long to) {
  from_ = from;
  to_ = to;
  at_ = 0.0f;
  counting_ = true;
  shown->text = std::to_string(from);
}

void CountingText::describe(engine::TypeBuilder<CountingText>& type) {
  type.field("source", &CountingText::source).field("shown", &CountingText::shown);
  type.field("countedIn", &CountingText::countedIn).optional();
}

}  // namespace presentation
