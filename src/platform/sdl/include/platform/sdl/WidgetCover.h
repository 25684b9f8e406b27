#pragma once
// What an opaque rectangle drawn later hides needs no pixels now: a button's drop shadow sits
// under its face but for a thin band, and a software renderer pays for every pixel it blends.
// Upright rectangles only, in reference pixels.

#include <span>

#include "engine/ui/Widget.h"

namespace platform::sdl {

// The part of `rect` still seen once every rectangle of `over` is drawn over it opaque: `rect`
// itself, the band one of them leaves showing (the whole width or height of `rect`), or an empty
// rectangle. The band reaches a pixel into its cover, so no rounding of an edge opens a gap. A
// rectangle of no size, or of a negative one, comes back as it is.
engine::Rect uncovered(engine::Rect rect, std::span<const engine::Rect> over);

}  // namespace platform::sdl
