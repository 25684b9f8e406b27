#pragma once
// How the picture answers what happens in the game, apart from the game itself: the player's
// motion setting, and what the game's effects ask of the window this frame (a held picture, a
// shake, a pulse). The game only posts here; a window takes the requests and times them on its
// own clock, so nothing here reaches game time, and a headless run never reads it.

namespace platform {

struct PresentationSettings {
  // No camera shake and no held picture: for players whom sudden motion troubles.
  bool reducedMotion = false;
  // Off, the scenes are built without their presentation components and effects' flying pieces:
  // the check that they change nothing a run reports.
  bool effects = true;
};

// The one switch of the process; a settings screen writes it, the effects read it.
PresentationSettings& presentationSettings();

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
