#include "platform/sdl/WidgetRenderer.h"

#include <cstdint>

#include "engine/ui/Widget.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/WidgetCover.h"

namespace platform::sdl {
namespace {

// The stream's vertices are placed already: the shaders only hand their attributes on.
const char* const kFillVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kTexturedVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kFillShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Text textures hold the glyphs' coverage alone, in their red channel.
const char* const kTextShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r); }
)";

const char* const kPictureShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

void useTextureUnitZero(const GlProgram& program) {
  program.use();
  glUniform1i(program.uniform("uTexture"), 0);
}

}  // namespace

WidgetRenderer::WidgetRenderer(TextRenderer& text, TextRenderer& display, const PictureShelf* pictures)
    : text_(text),
      display_(display),
      pictures_(pictures),
      fill_("widget fill", kFillVertexShader, kFillShader),
      textProgram_("widget text", kTexturedVertexShader, kTextShader),
      picture_("widget picture", kTexturedVertexShader, kPictureShader) {
  useTextureUnitZero(textProgram_);
  useTextureUnitZero(picture_);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr GLsizei kStride = sizeof(WidgetVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(WidgetVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(WidgetVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(WidgetVertex, r)));
  glBindVertexArray(0);
}

WidgetRenderer::~WidgetRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

GLuint WidgetRenderer::pictureOf(const UiItem& item) const {
  if (item.kind != UiItem::Kind::Fill || item.radialFill >= 0.0f || !pictures_ || item.sprite.empty())
    return 0;
  return pictures_->find(item.sprite);
}

// From the last item back, so each plain fill meets only the opaque fills drawn after it.
void WidgetRenderer::place(const std::vector<UiItem>& items) {
  placed_.resize(items.size());
  covers_.clear();
  for (std::size_t i = items.size(); i-- > 0;) {
    const UiItem& item = items[i];
    Placed& at = placed_[i];
    at = {item.rect, pictureOf(item)};
    const bool upright =
        item.kind == UiItem::Kind::Fill && item.radialFill < 0.0f && at.picture == 0 && item.rotation == 0.0f;
    if (!upright) continue;
    at.rect = uncovered(item.rect, covers_);
    at.hidden = at.rect.width == 0.0f && item.rect.width != 0.0f;
    if (item.color.a >= 1.0f) covers_.push_back(item.rect);
  }
}

void WidgetRenderer::draw(const std::vector<UiItem>& items, const Viewport& viewport, int drawableHeight) {
  const engine::ScreenShape frame = viewport.shape();
  batch_.begin(frame.referenceWidth() / 2.0f, frame.referenceHeight() / 2.0f, 1.0f / viewport.scale());
  place(items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const UiItem& item = items[i];
    const Placed& at = placed_[i];
    // Blends to nothing, or hidden by what comes later: no pixels to pay for.
    if (item.color.a <= 0.0f || at.hidden) continue;
    if (item.kind == UiItem::Kind::Text) {
      addText(item, viewport.scale());
    } else if (item.radialFill >= 0.0f) {
      batch_.disc(item.rect, item.rotation, item.color, item.radialFill);
    } else if (at.picture != 0) {
      // An offscreen picture's rows run bottom-up, the quad's corners top-down.
      batch_.quad(WidgetInk::Picture, at.picture, item.rect, item.rotation, item.color,
                  {0.0f, 1.0f, 1.0f, 0.0f});
    } else {
      batch_.quad(WidgetInk::Fill, 0, at.rect, item.rotation, item.color);
    }
  }
  glViewport(viewport.x, drawableHeight - viewport.y - viewport.height, viewport.width, viewport.height);
  glDisable(GL_DEPTH_TEST);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  upload();
  drawRuns();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  text_.endFrame();
  display_.endFrame();
}

void WidgetRenderer::addText(const UiItem& item, float scale) {
  TextRenderer& face = item.face == engine::TextFace::Display ? display_ : text_;
  const TextLayout layout = layoutText(item, scale, face);
  if (!layout.set) return;
  const TextTexture* texture =
      face.texture(layout.set->lines, layout.pixelSize, layout.wrapWidth, item.align);
  if (!texture) return;
  // Glyphs are rendered at window size: back in reference pixels they land pixel for pixel, then
  // shrink or grow with the box.
  const float texelX = layout.drawn.x / scale, texelY = layout.drawn.y / scale;
  const float w = static_cast<float>(texture->width) * texelX;
  const float h = static_cast<float>(texture->height) * texelY;
  const engine::Rect& r = item.rect;
  float x = r.x + (r.width - w) / 2.0f;
  if (item.align == engine::TextAlign::Left) x = r.x;
  if (item.align == engine::TextAlign::Right) x = r.x + r.width - w;
  const float y = r.y + (r.height - h) / 2.0f;
  // Only the part of the texture with glyphs in it: the rest of a wide box blends to nothing.
  const TextInk& ink = texture->ink;
  const auto tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
  const engine::Rect inked{
      x + static_cast<float>(ink.left) * texelX, y + static_cast<float>(ink.top) * texelY,
      static_cast<float>(ink.right - ink.left) * texelX, static_cast<float>(ink.bottom - ink.top) * texelY};
  const TexCorners corners{static_cast<float>(ink.left) / tw, static_cast<float>(ink.top) / th,
                           static_cast<float>(ink.right) / tw, static_cast<float>(ink.bottom) / th};
  batch_.quad(WidgetInk::Text, texture->id, inked, 0.0f, item.color, corners);
}

// Fresh storage each frame: the renderer never waits for last frame's draws to let go of it. The
// triangles go in as plain lists, six corners a quad: a software renderer spots an upright quad's
// two triangles in a list drawn without indices and fills it on its fast path for rectangles.
void WidgetRenderer::upload() {
  const std::vector<WidgetVertex>& vertices = batch_.vertices();
  corners_.clear();
  for (const std::uint32_t index : batch_.indices()) corners_.push_back(vertices[index]);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(WidgetVertex)),
               corners_.data(), GL_STREAM_DRAW);
}

void WidgetRenderer::drawRuns() {
  const GlProgram* current = nullptr;
  GLuint bound = 0;
  bool blending = true;
  glEnable(GL_BLEND);
  for (const WidgetRun& run : batch_.runs()) {
    const GlProgram& program =
        run.ink == WidgetInk::Fill ? fill_ : (run.ink == WidgetInk::Text ? textProgram_ : picture_);
    if (current != &program) {
      program.use();
      current = &program;
    }
    if (run.texture != 0 && run.texture != bound) {
      glBindTexture(GL_TEXTURE_2D, run.texture);
      bound = run.texture;
    }
    // An opaque fill replaces what is under it: blending would read every pixel back for nothing.
    if (blending == run.opaque) {
      blending = !run.opaque;
      if (blending) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
}

}  // namespace platform::sdl
