#pragma once
// The UI pass: coloured rectangles (rotated, filled radially) and text, laid out in canvas
// reference pixels and scaled into the viewport, and the pictures the window keeps for the images
// that name them. The frame's items go into one vertex stream (WidgetBatch) drawn in as few draws as
// their order allows. Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include <vector>

#include "platform/sdl/GlProgram.h"
#include "platform/sdl/PictureShelf.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/WidgetBatch.h"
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
  // Where each item is drawn: a plain fill loses what later opaque fills hide.
  struct Placed {
    engine::Rect rect;
    GLuint picture = 0;   // the kept picture an image shows, or 0
    bool hidden = false;  // wholly under later opaque fills
  };

  GLuint pictureOf(const UiItem& item) const;
  void place(const std::vector<UiItem>& items);
  void addText(const UiItem& item, float scale);
  void upload();
  void drawRuns();

  TextRenderer& text_;
  TextRenderer& display_;
  const PictureShelf* pictures_;
  // One program per kind of fill: a software renderer runs every branch of a shader for every
  // pixel, so a plain fill must not pay for a texture fetch.
  GlProgram fill_, textProgram_, picture_;
  WidgetBatch batch_;
  std::vector<Placed> placed_;  // kept between frames: no allocation once warm
  std::vector<engine::Rect> covers_;
  std::vector<WidgetVertex> corners_;  // the stream's triangles, corner by corner
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
};

}  // namespace platform::sdl
