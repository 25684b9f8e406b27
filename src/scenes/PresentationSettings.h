#pragma once
// The player's comfort switches, read by presentation code only (the duel's rules never see
// them): aiming by taps, less camera motion, bands named as well as coloured, larger text. Kept in
// the progress store under keys of their own, written only when the player flips one, so a player
// who never does leaves the store as it always was.

#include <span>
#include <string_view>

namespace platform {
class PrefsStore;
}

namespace scenes {

namespace presentation_keys {
inline constexpr std::string_view tapToAim = "a11y.tapToAim";
inline constexpr std::string_view reducedMotion = "a11y.reducedMotion";
inline constexpr std::string_view colourSafe = "a11y.colourSafe";
inline constexpr std::string_view largeText = "a11y.largeText";
}  // namespace presentation_keys

inline constexpr float kLargeTextScale = 1.25f;

struct PresentationSettings {
  bool tapToAim = false;       // a tap starts the aim, the next one slaps
  bool reducedMotion = false;  // no shake, no hit-stop
  bool colourSafe = false;     // the accuracy and power bands carry their names
  bool largeText = false;      // every text one step larger

  float textScale() const { return largeText ? kLargeTextScale : 1.0f; }
  bool operator==(const PresentationSettings&) const = default;
};

// One switch: its store key and the field it sets.
struct PresentationSwitch {
  std::string_view key;
  bool PresentationSettings::*field;
};
std::span<const PresentationSwitch> presentationSwitches();

// What the store holds; a missing key is off. Reads only.
PresentationSettings loadPresentationSettings(const platform::PrefsStore& store);

// The settings in force, loaded from the installed store as each scene is built and changed by the
// settings dialog's switches. Off everywhere while no store is installed.
PresentationSettings& presentation();
void reloadPresentation();
// After a change of presentation(): the window's effects hear of the motion switch.
void presentationChanged();

}  // namespace scenes
