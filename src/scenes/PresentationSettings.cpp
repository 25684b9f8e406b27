/*
 * Holds one shared set of comfort switches and refreshes it from the progress store. Code that
 * edits presentation() directly must call presentationChanged afterwards, or the platform side
 * keeps the old motion setting.
 */
#include "scenes/PresentationSettings.h"

#include "platform/PrefsStore.h"
#include "platform/Presentation.h"
#include "platform/Services.h"

namespace scenes {

std::span<const PresentationSwitch> presentationSwitches() {
  static constexpr PresentationSwitch kSwitches[] = {
      {presentation_keys::tapToAim, &PresentationSettings::tapToAim},
      {presentation_keys::reducedMotion, &PresentationSettings::reducedMotion},
      {presentation_keys::colourSafe, &PresentationSettings::colourSafe},
      {presentation_keys::largeText, &PresentationSettings::largeText},
  };
  return kSwitches;
}

PresentationSettings loadPresentationSettings(const platform::PrefsStore& store) {
  PresentationSettings settings;
  // Only a stored 1 counts as on; a missing key reads as 0. The loop follows the table, so a
  // switch without a row there is never loaded.
  for (const PresentationSwitch& s : presentationSwitches()) settings.*s.field = store.getInt(s.key, 0) == 1;
  return settings;
}

PresentationSettings& presentation() {
  static PresentationSettings settings;
  return settings;
}

void reloadPresentation() {
  const platform::PrefsStore* store = platform::services().store;
  presentation() = store ? loadPresentationSettings(*store) : PresentationSettings{};
  presentationChanged();
}

// The window takes its motion from the services' side, which cannot see the scenes.
void presentationChanged() { platform::presentationSettings().reducedMotion = presentation().reducedMotion; }

}  // namespace scenes
