#include "platform/Presentation.h"

#include <algorithm>
#include <utility>

namespace platform {

PresentationSettings& presentationSettings() {
  static PresentationSettings settings;
  return settings;
}

bool& advertCoversPicture() {
  static bool covers = false;
  return covers;
}

bool& playerHasKeys() {
  static bool keys = true;  // until a touch says otherwise: a desktop may never click
  return keys;
}

void ScreenFeel::holdPicture(float seconds) {
  if (presentationSettings().reducedMotion) return;
  // Holds of 0.05 and 0.1 seconds give 0.1, not 0.15.
  pending_.holdSeconds = std::max(pending_.holdSeconds, seconds);
}

void ScreenFeel::shake(float strength) {
  if (presentationSettings().reducedMotion) return;
  pending_.shake = std::max(pending_.shake, std::clamp(strength, 0.0f, 1.0f));
}

// Goes through even with reducedMotion set, unlike the hold and the shake.
void ScreenFeel::pulse() { pending_.pulse = true; }

ScreenFeel::Requests ScreenFeel::take() { return std::exchange(pending_, {}); }

ScreenFeel& screenFeel() {
  static ScreenFeel feel;
  return feel;
}

}  // namespace platform
