#pragma once
// What the UI pass draws this frame, in drawing order, gathered without touching GL: canvases by
// sortingOrder (scene order on a tie), and within a canvas its active widgets in scene order.

#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform::sdl {

struct UiItem {
  enum class Kind { Fill, Text };
  Kind kind = Kind::Fill;
  engine::Rect rect;  // reference pixels
  engine::Color color;
  float rotation = 0.0f;      // degrees, counter-clockwise on screen, about the rect's centre
  float radialFill = -1.0f;   // a clockwise sweep from the top over this fraction of the ellipse in
                              // the rect (1: a disc); < 0: the whole rect
  std::string_view text{};    // Text: must outlive the frame's drawing
  std::string_view sprite{};  // Fill: the picture an image names, drawn when the window keeps one
  int fontSize = 0;
  int largestSize = 0;  // Text: grows toward this size where its box has room (0: stays at fontSize)
  engine::TextAlign align = engine::TextAlign::Center;
  engine::TextFace face = engine::TextFace::Body;
  // Text: the scale its transforms give its box. It is laid out in the box unscaled and drawn at
  // this scale, so a popping dialog's lines break alike all the way (0: nothing to draw).
  engine::ScreenScale scale{};
  // The dialog it belongs to (an object with a child named "Shade", as the dialogs are built), so
  // the picture can let a closing dialog fade; null for the rest.
  const engine::GameObject* dialog = nullptr;
};

// A button that takes no taps is drawn greyed, with all under it; `pressed` (compared, never
// followed) is the object of a button or press pad being pressed, drawn darker and a little smaller,
// as are those in `alsoPressed` (held by other fingers).
void collectWidgets(const engine::Scene& scene, std::vector<UiItem>& out,
                    const engine::GameObject* pressed = nullptr,
                    std::span<const engine::GameObject* const> alsoPressed = {});

// A slider's track and fill, or an image with its fill method, as a widget pass draws them.
void appendImage(const engine::Image& image, std::vector<UiItem>& out);
void appendSlider(const engine::Slider& slider, std::vector<UiItem>& out);

}  // namespace platform::sdl
