#include "platform/sdl/WidgetRenderer.h"

#include "engine/ui/Widget.h"
#include "platform/sdl/StaticVertices.h"
#include "platform/sdl/TextLayout.h"

namespace platform::sdl {
namespace {

// Positions are reference pixels of the screen's frame (1920x1080 at 16:9, y down); the quad's
// corners run 0..1 across it.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec2 uCentre;
uniform vec2 uSize;
uniform float uAngle;
uniform vec2 uHalfFrame;
out vec2 vUv;
void main() {
  vec2 local = (aCorner - 0.5) * uSize;
  float c = cos(uAngle), s = sin(uAngle);
  vec2 turned = vec2(c * local.x + s * local.y, -s * local.x + c * local.y);
  vec2 p = uCentre + turned;
  vUv = aCorner;
  gl_Position = vec4(p.x / uHalfFrame.x - 1.0, 1.0 - p.y / uHalfFrame.y, 0.0, 1.0);
}
)";

// One program per kind of item: a software renderer runs every branch of a shader for every
// pixel, so a plain fill must not pay for a texture fetch. Round items are WidgetDiscs' own.
const char* const kFillShader = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Text textures hold the glyphs' coverage alone, in their red channel.
const char* const kTextShader = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(uColor.rgb, uColor.a * texture(uTexture, vUv).r); }
)";

// An offscreen picture's rows run bottom-up, the quad's corners top-down.
const char* const kPictureShader = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = uColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)); }
)";

constexpr float kCorners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};

}  // namespace

WidgetRenderer::QuadProgram::QuadProgram(const char* name, const char* fragmentSource)
    : program(name, kVertexShader, fragmentSource),
      centre(program.uniform("uCentre")),
      size(program.uniform("uSize")),
      angle(program.uniform("uAngle")),
      color(program.uniform("uColor")),
      halfFrame(program.uniform("uHalfFrame")) {
  if (const GLint sampler = program.uniform("uTexture"); sampler >= 0) {
    program.use();
    glUniform1i(sampler, 0);
  }
}

WidgetRenderer::WidgetRenderer(TextRenderer& text, TextRenderer& display, const PictureShelf* pictures)
    : text_(text),
      display_(display),
      pictures_(pictures),
      fill_("widget fill", kFillShader),
      textProgram_("widget text", kTextShader),
      picture_("widget picture", kPictureShader) {
  makeStaticVertices(kCorners, vertexArray_, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

WidgetRenderer::~WidgetRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void WidgetRenderer::draw(const std::vector<UiItem>& items, const Viewport& viewport, int drawableHeight) {
  glViewport(viewport.x, drawableHeight - viewport.y - viewport.height, viewport.width, viewport.height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  current_ = nullptr;
  const engine::ScreenShape frame = viewport.shape();
  halfFrame_ = {frame.referenceWidth() / 2.0f, frame.referenceHeight() / 2.0f};
  bool inDiscs = false;
  for (const UiItem& item : items) {
    if (item.color.a <= 0.0f) continue;  // blends to nothing: no pixels to pay for
    const bool round = item.kind == UiItem::Kind::Fill && item.radialFill >= 0.0f;
    if (round != inDiscs) {
      if (round) {
        discs_.begin(1.0f / viewport.scale(), halfFrame_.first, halfFrame_.second);
      } else {
        discs_.end(vertexArray_);
      }
      inDiscs = round;
      current_ = nullptr;
    }
    if (round) {
      discs_.draw(item.rect, item.rotation, item.color, item.radialFill);
    } else if (item.kind == UiItem::Kind::Text) {
      drawText(item, viewport.scale());
    } else if (!drawPicture(item)) {
      quad(fill_, item.rect, item.rotation, item.color);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  text_.endFrame();
  display_.endFrame();
}

void WidgetRenderer::drawText(const UiItem& item, float scale) {
  TextRenderer& face = item.face == engine::TextFace::Display ? display_ : text_;
  const TextLayout layout = layoutText(item, scale, face);
  if (!layout.set) return;
  const TextTexture* texture =
      face.texture(layout.set->lines, layout.pixelSize, layout.wrapWidth, item.align);
  if (!texture) return;
  // Glyphs are rendered at window size: back in reference pixels they land pixel for pixel, then
  // shrink or grow with the box.
  const float w = static_cast<float>(texture->width) / scale * layout.drawn.x;
  const float h = static_cast<float>(texture->height) / scale * layout.drawn.y;
  const engine::Rect& r = item.rect;
  float x = r.x + (r.width - w) / 2.0f;
  if (item.align == engine::TextAlign::Left) x = r.x;
  if (item.align == engine::TextAlign::Right) x = r.x + r.width - w;
  glBindTexture(GL_TEXTURE_2D, texture->id);
  quad(textProgram_, {x, r.y + (r.height - h) / 2.0f, w, h}, 0.0f, item.color);
}

bool WidgetRenderer::drawPicture(const UiItem& item) {
  if (!pictures_ || item.sprite.empty()) return false;
  const GLuint texture = pictures_->find(item.sprite);
  if (texture == 0) return false;
  glBindTexture(GL_TEXTURE_2D, texture);
  quad(picture_, item.rect, item.rotation, item.color);
  return true;
}

void WidgetRenderer::quad(const QuadProgram& with, const engine::Rect& rect, float rotation,
                          const engine::Color& color) {
  if (current_ != &with) {
    with.program.use();
    current_ = &with;
  }
  glUniform2f(with.halfFrame, halfFrame_.first, halfFrame_.second);
  glUniform2f(with.centre, rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
  glUniform2f(with.size, rect.width, rect.height);
  glUniform1f(with.angle, rotation * engine::kDegToRad);
  glUniform4f(with.color, color.r, color.g, color.b, color.a);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace platform::sdl
