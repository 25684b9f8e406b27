#pragma once
// How the picture answers what happens in the game, apart from the game itself: the player's
// comfort settings, and what the game's effects ask of the window this frame (a held picture, a
// shake, a pulse). The game only posts here; a window takes the requests and times them on its
// own clock, so nothing here reaches game time, and a headless run never reads it.

namespace platform {

inline constexpr float kLargeTextScale = 1.25f;

// The player's comfort switches, read by presentation code only (the duel's rules never see them),
// and whether the presentation is built at all. The game loads the switches from the store as each
// scene is built (presentation/PresentationSettings.h); the window reads the motion switch.
struct PresentationSettings {
  bool tapToAim = false;       // a tap starts the aim, the next one slaps
  bool reducedMotion = false;  // no shake, no held picture, no replay: sudden motion troubles some players
  bool colourSafe = false;     // the accuracy and power bands carry their names
  bool largeText = false;      // every text one step larger
  // The 3D at the window's full resolution even on a software renderer, which otherwise draws it
  // smaller and stretches it (the interface stays sharp either way): sharper, fewer frames.
  bool fullResolution3d = false;
  // Off, the scenes are built without their presentation components and effects' flying pieces:
  // the check that they change nothing a run reports. Not a player's switch.
  bool effects = true;

  float textScale() const { return largeText ? kLargeTextScale : 1.0f; }
  bool operator==(const PresentationSettings&) const = default;
};

// The settings in force for the process; off everywhere until a scene build loads them.
PresentationSettings& presentationSettings();

// Whether an advert covers the whole picture, as the window shows it (never in a headless run):
// what only shows, a dialog's celebration or a count, waits until it can be seen.
bool& advertCoversPicture();

// Whether the player has a keyboard at hand, as the window last saw: a mouse press says so, a
// touch says not. The screens name their keys only then.
bool& playerHasKeys();

class ScreenFeel {
 public:
  // Hold the picture that is showing for `seconds` of wall time (the game runs on).
  void holdPicture(float seconds);
  // Shake the view by `strength` (0 to 1) for a moment.
  void shake(float strength);
  // A short flash round the picture's edge, the window's stand-in for a vibration motor.
  void pulse();

  struct Requests {
    float holdSeconds = 0.0f;
    float shake = 0.0f;
    bool pulse = false;
  };
  // What was asked since the last take; the strongest of each kind wins, so nothing piles up in
  // a run that never takes.
  Requests take();

 private:
  Requests pending_;
};

ScreenFeel& screenFeel();

}  // namespace platform
