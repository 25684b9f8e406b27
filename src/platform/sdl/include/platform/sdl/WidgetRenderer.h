#pragma once
// The UI pass: coloured rectangles (rotated, filled radially) and text, laid out in canvas
// reference pixels and scaled into the viewport. Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <vector>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/WidgetList.h"

namespace platform::sdl {

class WidgetRenderer {
 public:
  explicit WidgetRenderer(TextRenderer& text);
  ~WidgetRenderer();
  WidgetRenderer(const WidgetRenderer&) = delete;
  WidgetRenderer& operator=(const WidgetRenderer&) = delete;

  void draw(const std::vector<UiItem>& items, const Viewport& viewport, int drawableHeight);

 private:
  // The quad's placement and colour are common to every item; the programs differ in how they fill it.
  struct QuadProgram {
    QuadProgram(const char* name, const char* fragmentSource);
    GlProgram program;
    GLint centre, size, angle, color, radial;
  };

  void drawText(const UiItem& item, float scale);
  void quad(const QuadProgram& with, const engine::Rect& rect, float rotation, const engine::Color& color,
            float radialFill);

  TextRenderer& text_;
  QuadProgram fill_, textProgram_, radial_;
  const QuadProgram* current_ = nullptr;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
};

}  // namespace platform::sdl
