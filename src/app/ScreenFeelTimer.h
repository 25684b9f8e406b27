#pragma once
// The window's clock for what the game's effects ask of the picture (platform/Presentation.h): a
// held picture, a decaying camera shake and the edge pulse, all in wall seconds. Game time never
// sees any of it: the frame loop runs its steps as before and only skips painting while held.

#include "platform/Presentation.h"
#include "platform/sdl/FramePainter.h"

namespace app {

class ScreenFeelTimer {
 public:
  static constexpr double kShakeSeconds = 0.32;
  static constexpr double kPulseSeconds = 0.18;
  static constexpr double kPressSeconds = 0.12;  // the least a tap shows its press
  static constexpr float kShakeMetres = 0.05f;   // the eye's swing at full strength

  // Takes the requests posted since the last frame, at wall time `now`.
  void take(const platform::ScreenFeel::Requests& requests, double now);
  // A button press seen at `now` (the router counts them).
  void pressed(const engine::GameObject* button, double now);
  bool holding(double now) const { return now < holdUntil_; }
  // The picture's additions at `now`; `pointerHeld` keeps a press showing while it lasts.
  platform::sdl::PictureFeel feel(double now, bool pointerHeld) const;

 private:
  double holdUntil_ = -1.0;
  double shakeFrom_ = -1.0;
  float shakeStrength_ = 0.0f;
  double pulseFrom_ = -1.0;
  const engine::GameObject* button_ = nullptr;
  double pressFrom_ = -1.0;
};

}  // namespace app
