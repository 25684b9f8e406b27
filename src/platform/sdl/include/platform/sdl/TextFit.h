#pragma once
// How a text is set in its box: at its size when its words fit; a label too long for one line
// shrinks first (to three quarters of its size at least), then wraps by words into even lines at
// the largest size whose lines the box's height takes (down to half its size). The larger text
// setting starts higher and gives way the same way, growing only as far as the box's height
// takes its lines.

#include <string>
#include <string_view>

namespace platform::sdl {

class TextRenderer;

struct SetText {
  int pixelSize = 0;
  std::string lines;  // the words with a newline at each break
  int lineCount = 0;
  int inkWidth = 0, inkHeight = 0;  // pixels: the widest line, the lines' height
};

// Sizes and widths in window pixels; `largest` is at least `base` (the larger setting's growth).
SetText fitText(TextRenderer& text, std::string_view words, int base, int largest, int boxWidth,
                int boxHeight);

}  // namespace platform::sdl
