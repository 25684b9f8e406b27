#pragma once
// The UI pass: coloured rectangles (rotated, filled radially) and text, laid out in canvas
// reference pixels and scaled into the viewport, and the pictures the window keeps for the images
// that name them. Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/PictureShelf.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/WidgetDiscs.h"
#include "platform/sdl/WidgetList.h"

namespace platform::sdl {

class WidgetRenderer {
 public:
  // `display` sets the texts of the display face; `pictures` (may be null) must outlive the renderer.
  WidgetRenderer(TextRenderer& text, TextRenderer& display, const PictureShelf* pictures = nullptr);
  ~WidgetRenderer();
  WidgetRenderer(const WidgetRenderer&) = delete;
  WidgetRenderer& operator=(const WidgetRenderer&) = delete;

  void draw(const std::vector<UiItem>& items, const Viewport& viewport, int drawableHeight);

 private:
  // The quad's placement and colour are common to every item; the programs differ in how they fill it.
  struct QuadProgram {
    QuadProgram(const char* name, const char* fragmentSource);
    GlProgram program;
    GLint centre, size, angle, color, halfFrame;
  };

  void drawText(const UiItem& item, float scale);
  bool drawPicture(const UiItem& item);  // false when no picture of the item's name is kept
  void quad(const QuadProgram& with, const engine::Rect& rect, float rotation, const engine::Color& color);

  TextRenderer& text_;
  TextRenderer& display_;
  const PictureShelf* pictures_;
  QuadProgram fill_, textProgram_, picture_;
  WidgetDiscs discs_;
  const QuadProgram* current_ = nullptr;
  std::pair<float, float> halfFrame_{960.0f, 540.0f};  // the frame's half size, reference pixels
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
};

}  // namespace platform::sdl
