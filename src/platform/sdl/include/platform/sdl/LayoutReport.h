#pragma once
// Where every widget of the current screen stands, in the screen's own units (origin top left):
// what the runner's `layout` prints and the layout tests read. Texts are set as the window sets
// them (TextLayout.h), so their ink is the rectangle their drawn glyphs cover.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

namespace platform::sdl {

class TextRenderer;

struct LaidOutWidget {
  enum class Kind { Text, Control, Image };
  std::string_view name;
  Kind kind = Kind::Image;
  engine::Rect box;
  engine::Rect ink;       // texts only
  std::string_view text;  // texts only
};

// The shown widgets in scene order: one control for an object that a finger presses or drags
// (with its own picture and label counted in it), else its text and its picture. Texts are set in
// their own face (`body` or `display`); `textScale` is the player's text size setting.
struct Faces {
  TextRenderer& body;
  TextRenderer& display;
};
std::vector<LaidOutWidget> layoutOf(const engine::Scene& scene, const Faces& faces, float textScale);

// A rectangle in reference pixels of the current screen's frame, in its units.
engine::Rect inScreenUnits(const engine::Rect& reference);

// "NAME KIND x y w h", and for a text " ink x y w h \"TEXT\"" (a quote or backslash in the text
// escaped, a newline as \n).
std::string describe(const LaidOutWidget& widget);
std::string describeBanner(const engine::Rect& banner);

}  // namespace platform::sdl
