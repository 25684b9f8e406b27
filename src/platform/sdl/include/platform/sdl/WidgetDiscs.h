#pragma once
// The UI's round items (a radial image: the wheel, the radar, the joystick, a dial's sweep) as a fan
// of triangles with a rim a pixel wide that fades out. A software renderer shades only the pixels
// the fan covers, with no angle, no derivative and no discard per pixel: the sweep and the soft
// edge are in the geometry. Needs a current GL ES 3 context.

#include <GLES3/gl3.h>

#include "engine/Math.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/GlProgram.h"

namespace platform::sdl {

class WidgetDiscs {
 public:
  WidgetDiscs();
  ~WidgetDiscs();
  WidgetDiscs(const WidgetDiscs&) = delete;
  WidgetDiscs& operator=(const WidgetDiscs&) = delete;

  // Makes the disc program current, its mesh bound; `pixel` is one window pixel in reference pixels,
  // the half sizes those of the screen's frame.
  void begin(float pixel, float halfWidth, float halfHeight) const;
  // The ellipse in `rect` (reference pixels), turned by `rotation` degrees about its centre, swept
  // clockwise from the top over `sweep` (0 to 1) of the turn.
  void draw(const engine::Rect& rect, float rotation, const engine::Color& color, float sweep) const;
  // Binds the caller's vertex array back.
  void end(GLuint vertexArray) const;

 private:
  GlProgram program_;
  GLint centre_, size_, angle_, color_, sweep_, pixel_, halfFrame_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLsizei vertexCount_ = 0;
};

}  // namespace platform::sdl
