#pragma once
// How a widget's place follows the screen's shape. A place is written for the design's 1920x1080
// canvas; on a screen of another shape an anchored object keeps its distance from the edges it
// is anchored to, and on an upright screen it may take a place of its own (a shift from its
// place, a scale), so a row of buttons can stack and a dialog can shrink to the width. Objects
// without a rule stay where the canvas centre puts them.

#include <optional>

#include "engine/Component.h"

namespace engine {

// -1 left or bottom, 0 the middle, 1 right or top (y up, as local positions are).
struct Anchor {
  float x = 0.0f, y = 0.0f;
};

inline constexpr Anchor kTopLeft{-1, 1}, kTop{0, 1}, kTopRight{1, 1}, kLeft{-1, 0}, kCentre{0, 0},
    kRight{1, 0}, kBottomLeft{-1, -1}, kBottom{0, -1}, kBottomRight{1, -1};

// While the banner shows (ui/Screen.h), a block of this size about a point of the object (its
// own units, from its centre) that would lie under the banner stands below the banner's foot,
// with the object and everything under it, shrunk to the room left there when it must.
struct ClearBlock {
  float width = 0.0f, height = 0.0f;
  float centreY = 0.0f;
};

struct UprightPlace {
  Anchor anchor;
  float shiftX = 0.0f, shiftY = 0.0f;  // added to its local position, in its parent's units
  float scale = 1.0f;                  // its own and its children's size
  std::optional<ClearBlock> clear;     // upright, in place of the rule's own
  float width = 0.0f, height = 0.0f;   // its own widget's size upright, where given (not 0)
};

class LayoutRule final : public Component {
 public:
  Anchor anchor;
  std::optional<UprightPlace> upright;
  // Its size follows the screen's frame as the design's canvas would stretch to it (a shade, a
  // backdrop): its width in proportion to the frame's width, its height to the frame's height.
  bool fillsScreen = false;
  std::optional<ClearBlock> clear;
};

// Where an object's centre is on the canvas (from the canvas centre, y up) and how its sizes scale
// there, on the current screen: its own and its parents' positions, scales and layout rules.
struct Placement {
  float centreX = 0.0f, centreY = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};
class Transform;
Placement placementOf(const Transform& transform);

}  // namespace engine
