#pragma once
// The duel's portraits, rendered from the fighters themselves when the window starts: each look's
// head and shoulders, kept under the look's portrait name for the image widgets that show it.

namespace platform::sdl {
class FramePainter;
}

namespace app {

inline constexpr int kPortraitPixels = 256;

// All fourteen looks, into `painter`'s pictures; the seconds it took. Never touches the game's
// scenes or its random numbers. Throws the painter's "GL: ..." and the fighters' build errors.
double keepPortraits(platform::sdl::FramePainter& painter);

}  // namespace app
