#pragma once
// The comfort switches as the progress store keeps them: each switch's key and the setting it sets,
// and loading them into the settings in force (platform::presentationSettings()).

#include <span>
#include <string_view>

#include "platform/Presentation.h"

namespace platform {
class PrefsStore;
}

namespace presentation {

// One switch: its store key (state/PrefsKeys.h) and the field it sets. The settings dialog shows
// these; the picture's full-resolution switch is stored and loaded the same way, off the dialog.
struct PresentationSwitch {
  std::string_view key;
  bool platform::PresentationSettings::*field;
};
std::span<const PresentationSwitch> presentationSwitches();

// What the store holds; a missing key is off. Reads only.
platform::PresentationSettings loadPresentationSettings(const platform::PrefsStore& store);

// The switches in force from the installed store (all off while none is installed), as each scene
// is built; the effects setting stays as it is.
void reloadPresentation();

}  // namespace presentation
