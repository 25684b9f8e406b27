#pragma once
// How the window sets a text item: its lines are broken and its glyphs sized for its box at full
// size (TextFit.h), then the whole block is drawn at the scale its transforms give it, as an image
// would be.

#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/WidgetList.h"

namespace platform::sdl {

struct TextLayout {
  int pixelSize = 0;  // window pixels, the larger text setting's growth included
  int wrapWidth = 0;  // window pixels
  engine::ScreenScale drawn{};
  const SetText* set = nullptr;  // the lines as drawn; null when nothing is drawn
};

// `viewportScale` is window pixels per reference pixel. Needs the font, not a GL context.
TextLayout layoutText(const UiItem& item, float viewportScale, TextRenderer& text);

// The rectangle, in reference pixels, that a laid-out text's lines cover in its item's box.
engine::Rect inkRect(const UiItem& item, const TextLayout& layout, float viewportScale);

}  // namespace platform::sdl
