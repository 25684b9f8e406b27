#include "presentation/PresentationSettings.h"

#include "platform/PrefsStore.h"
#include "platform/Services.h"
#include "state/PrefsKeys.h"

namespace presentation {

using platform::PresentationSettings;

std::span<const PresentationSwitch> presentationSwitches() {
  static constexpr PresentationSwitch kSwitches[] = {
      {keys::tapToAim, &PresentationSettings::tapToAim},
      {keys::reducedMotion, &PresentationSettings::reducedMotion},
      {keys::colourSafe, &PresentationSettings::colourSafe},
      {keys::largeText, &PresentationSettings::largeText},
  };
  return kSwitches;
}

PresentationSettings loadPresentationSettings(const platform::PrefsStore& store) {
  PresentationSettings settings;
  for (const PresentationSwitch& s : presentationSwitches()) settings.*s.field = store.getInt(s.key, 0) == 1;
  return settings;
}

void reloadPresentation() {
  const platform::PrefsStore* store = platform::services().store;
  PresentationSettings& settings = platform::presentationSettings();
  for (const PresentationSwitch& s : presentationSwitches()) {
    settings.*s.field = store && store->getInt(s.key, 0) == 1;
  }
}

}  // namespace presentation
