#pragma once
// Where a named widget of the scene shows in the window, in the window's own coordinates (those
// of mouse events; CSS pixels on a page): what a tester's finger needs to tap it.

#include <optional>
#include <string_view>

#include "engine/ui/Widget.h"
#include "platform/sdl/Viewport.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform::sdl {

// As the hit test walks: a disabled canvas hides everything under it, and nothing outside a
// canvas is on screen.
bool underShownCanvas(const engine::GameObject& object);

// The first widget in scene order on an object of that name that shows: the object active in the
// hierarchy, the widget enabled, under a canvas with every canvas above it enabled. On an object
// with a control and its own picture or label, the control's rectangle. Nothing when none shows.
std::optional<engine::Rect> widgetInWindow(const engine::Scene& scene, std::string_view name,
                                           const WindowMetrics& metrics);

}  // namespace platform::sdl
