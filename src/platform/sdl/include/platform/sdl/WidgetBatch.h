#pragma once
// The UI pass's one vertex stream a frame: every item's corners already turned and placed in clip
// space, with its colour and texture coordinates, and the runs of consecutive items that one draw
// can take (same program, same texture, same blending) in the order they were added. On a software
// renderer each draw's set-up and uniform uploads cost the game's own thread, so forty items must
// not mean forty draws. No GL here: the renderer uploads and draws what it holds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace platform::sdl {

struct WidgetVertex {
  float x, y;  // clip space
  float u, v;
  float r, g, b, a;
};

// How a run's pixels are filled: a plain colour, a text's coverage tinted, a picture tinted.
enum class WidgetInk { Fill, Text, Picture };

struct WidgetRun {
  WidgetInk ink = WidgetInk::Fill;
  unsigned texture = 0;   // GL name; 0 for fills
  bool opaque = false;    // every pixel covers what is under it: no blending needed
  std::size_t first = 0;  // indices
  std::size_t count = 0;
};

// A texture's corners in texture coordinates, as the quad's top left and bottom right take them.
struct TexCorners {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class WidgetBatch {
 public:
  // Empties the stream for a frame whose half size is `halfWidth` x `halfHeight` reference pixels,
  // where a window pixel is `pixel` reference pixels.
  void begin(float halfWidth, float halfHeight, float pixel);
  // `rect` (reference pixels, y down) turned by `rotation` degrees counter-clockwise on screen about
  // its centre.
  void quad(WidgetInk ink, unsigned texture, const engine::Rect& rect, float rotation,
            const engine::Color& color, const TexCorners& corners = {});
  // The ellipse in `rect`, turned as a quad is, swept clockwise from the top over `sweep` (0 to 1)
  // of the turn: a fan with a rim a pixel wide that fades out, so a software renderer shades only
  // the pixels it covers, with no angle, derivative or discard per pixel.
  void disc(const engine::Rect& rect, float rotation, const engine::Color& color, float sweep);

  const std::vector<WidgetVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<WidgetRun>& runs() const { return runs_; }

 private:
  struct Placement;
  Placement place(const engine::Rect& rect, float rotation) const;
  void extend(WidgetInk ink, unsigned texture, bool opaque, std::size_t indexCount);

  float halfWidth_ = 960.0f, halfHeight_ = 540.0f, pixel_ = 1.0f;
  std::vector<WidgetVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<WidgetRun> runs_;
};

}  // namespace platform::sdl
