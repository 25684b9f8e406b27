#pragma once
// The screen the widgets are laid out on. The design draws every screen on a 1920x1080 canvas;
// a screen of another shape gets a reference frame whose short side keeps the design's 1080 and
// whose long side follows the screen, so a tall phone gets a 1080-wide frame as tall as it is.
// Front doors set it (the window from its size, the runner from --screen); it starts at 1280x720.

#include <optional>

#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

struct ScreenShape {
  float width = 1280.0f, height = 720.0f;  // screen units: window pixels, CSS pixels on a page

  bool portrait() const { return height > width; }
  float referenceWidth() const;
  float referenceHeight() const;
  float unitsPerReference() const { return width / referenceWidth(); }
  // The smallest side a control may have, in reference pixels: 44 screen units, a fingertip.
  float minControlReference() const { return kMinControlUnits / unitsPerReference(); }

  static constexpr float kMinControlUnits = 44.0f;
};

const ScreenShape& screenShape();
// Sizes under one unit are taken as one.
void setScreenShape(float width, float height);

// Where the advert banner shows, in reference pixels of the screen's frame: set by whoever draws
// it (the window before its widgets, the runner before `layout`); nothing while none shows.
const std::optional<Rect>& bannerArea();
void setBannerArea(const std::optional<Rect>& area);

// A view made for 16:9 shown on a narrower picture keeps its width where it looks (at the depth
// of the world's origin, where the duel's table stands, at most 6 m away): the field of view opens
// up to a limit, then the eye steps back along its line, so a tall screen sees both fighters whole.
// It steps back at most 1.5 m: further, a room's wall or its props stand between the eye and the
// table, and the fighters matter more than the room's edges.
// The view of a scene without a camera of its own (the duel): behind, right of and above the
// player, so that the opponent's face shows over the player's shoulder and the table lies between.
inline constexpr Vec3 kTableViewEye{1.6f, 2.45f, -2.6f};
inline constexpr Vec3 kTableViewTarget{0.0f, 1.15f, 0.3f};

struct Framing {
  Vec3 eye;
  float fovY = 55.0f;
};
Framing frameForAspect(Vec3 eye, Vec3 forward, float designFovY, float aspect);

}  // namespace engine
