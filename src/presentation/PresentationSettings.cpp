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

namespace {

// Kept like the comfort switches, but not on the dialog: the store (or the runner's `pref set`) sets it.
constexpr PresentationSwitch kFullResolution3d{keys::fullResolution3d,
                                               &PresentationSettings::fullResolution3d};

// Every stored switch of `settings` from the store, a missing key off; no store, all off.
void readSwitches(const platform::PrefsStore* store, PresentationSettings& settings) {
  const auto on = [store](std::string_view key) { return store && store->getInt(key, 0) == 1; };
  for (const PresentationSwitch& s : presentationSwitches()) settings.*s.field = on(s.key);
  settings.*kFullResolution3d.field = on(kFullResolution3d.key);
}

}  // namespace

PresentationSettings loadPresentationSettings(const platform::PrefsStore& store) {
  PresentationSettings settings;
  readSwitches(&store, settings);
  return settings;
}

void reloadPresentation() { readSwitches(platform::services().store, platform::presentationSettings()); }

}  // namespace presentation
