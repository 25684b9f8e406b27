#pragma once
// Where the scenes' widgets go on screens of other shapes (engine/ui/Layout.h): a place keeps
// its distance from the edges it is anchored to, and on an upright screen it may stand elsewhere,
// written as the place it takes there (its parent's units, measured as on the design's canvas
// from that anchor), at a scale of its own.

#include "engine/ui/Layout.h"

namespace engine {
class GameObject;
}

namespace scenes {

using engine::kBottom, engine::kBottomLeft, engine::kBottomRight, engine::kCentre, engine::kLeft,
    engine::kRight, engine::kTop, engine::kTopLeft, engine::kTopRight;

// On an upright screen too, unless it has an upright place.
void anchorTo(engine::GameObject& object, engine::Anchor anchor);
// Everything placed under `root` keeps to the screen edges it is nearest: a place well left of
// the middle keeps its distance from the left edge, one near the top from the top, and so on.
// A screen-sized group (a place at the middle with no widget of its own) passes it to its children.
void anchorToNearestEdges(engine::GameObject& root);
// Upright, the widget on `object` takes this size of its own (after its upright place is given).
void uprightSize(engine::GameObject& object, float width, float height);
// A shade or backdrop that covers the whole screen, whatever its shape.
void fillScreen(engine::GameObject& object);
// While the banner shows, a block of that size about the object's centre keeps clear of it; upright
// only, a block whose centre stands `centreY` above the object's (given after its upright place).
void keepClearOfBanner(engine::GameObject& object, float width, float height);
void keepClearOfBannerUpright(engine::GameObject& object, float width, float height, float centreY);
void uprightAt(engine::GameObject& object, engine::Anchor anchor, float x, float y, float scale = 1.0f);

}  // namespace scenes
