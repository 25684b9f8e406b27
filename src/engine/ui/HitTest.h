#pragma once
// Which control a pointer at a screen point lands on.

#include "engine/ui/Widget.h"

namespace engine {

class Scene;

// The control under (x, y), in canvas reference pixels (y down): the top-most active raycast
// target there decides, and the press goes to it or its nearest Button, PointerEvents or Slider
// ancestor. Canvases stack by sortingOrder (later ones on top on a tie); within a canvas, children
// cover their parent and later siblings cover earlier ones. nullptr when no control takes it.
Widget* hitTest(Scene& scene, float x, float y);

}  // namespace engine
