#include "platform/sdl/WidgetDiscs.h"

#include <array>
#include <vector>

#include "platform/sdl/StaticVertices.h"

namespace platform::sdl {
namespace {

constexpr int kSegments = 64;  // off a true circle by 0.1 % of its radius: under a pixel on screen

// Each vertex is (share of the turn, ring): ring 0 the centre, 1 just inside the edge, 2 just
// outside it, where the cover has faded to nothing. Past the sweep a vertex folds onto the sweep's
// end, so its triangles have no area.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aDisc;
uniform vec2 uCentre;
uniform vec2 uSize;
uniform float uAngle;
uniform float uSweep;
uniform float uPixel;
uniform vec2 uHalfFrame;
out float vCover;
void main() {
  float a = min(aDisc.x, uSweep) * 6.2831853;
  vec2 towards = vec2(sin(a), -cos(a));  // clockwise from the top, y down
  float rim = (aDisc.y - 1.5) * uPixel;  // half a pixel in or out of the edge
  vec2 local = aDisc.y < 0.5 ? vec2(0.0) : towards * (0.5 * uSize + rim);
  vCover = aDisc.y > 1.5 ? 0.0 : 1.0;
  float c = cos(uAngle), s = sin(uAngle);
  vec2 p = uCentre + vec2(c * local.x + s * local.y, -s * local.x + c * local.y);
  gl_Position = vec4(p.x / uHalfFrame.x - 1.0, 1.0 - p.y / uHalfFrame.y, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
in float vCover;
out vec4 fragColor;
void main() { fragColor = vec4(uColor.rgb, uColor.a * vCover); }
)";

// The fan from the centre to the inner edge, and the fading rim as a strip of quads round it.
std::vector<float> discMesh() {
  std::vector<float> out;
  const auto vertex = [&out](int segment, float ring) {
    out.push_back(static_cast<float>(segment) / kSegments);
    out.push_back(ring);
  };
  for (int i = 0; i < kSegments; ++i) {
    vertex(i, 0.0f);
    vertex(i + 1, 1.0f);
    vertex(i, 1.0f);
    for (const std::array<float, 2> corner :
         {std::array{0.0f, 1.0f}, {0.0f, 2.0f}, {1.0f, 2.0f}, {0.0f, 1.0f}, {1.0f, 2.0f}, {1.0f, 1.0f}}) {
      vertex(i + static_cast<int>(corner[0]), corner[1]);
    }
  }
  return out;
}

}  // namespace

WidgetDiscs::WidgetDiscs()
    : program_("widget disc", kVertexShader, kFragmentShader),
      centre_(program_.uniform("uCentre")),
      size_(program_.uniform("uSize")),
      angle_(program_.uniform("uAngle")),
      color_(program_.uniform("uColor")),
      sweep_(program_.uniform("uSweep")),
      pixel_(program_.uniform("uPixel")),
      halfFrame_(program_.uniform("uHalfFrame")) {
  const std::vector<float> mesh = discMesh();
  vertexCount_ = static_cast<GLsizei>(mesh.size() / 2);
  makeStaticVertices(mesh, vertexArray_, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

WidgetDiscs::~WidgetDiscs() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void WidgetDiscs::begin(float pixel, float halfWidth, float halfHeight) const {
  program_.use();
  glUniform1f(pixel_, pixel);
  glUniform2f(halfFrame_, halfWidth, halfHeight);
  glBindVertexArray(vertexArray_);
}

void WidgetDiscs::draw(const engine::Rect& rect, float rotation, const engine::Color& color,
                       float sweep) const {
  glUniform2f(centre_, rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
  glUniform2f(size_, rect.width, rect.height);
  glUniform1f(angle_, rotation * engine::kDegToRad);
  glUniform4f(color_, color.r, color.g, color.b, color.a);
  glUniform1f(sweep_, sweep);
  glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

void WidgetDiscs::end(GLuint vertexArray) const { glBindVertexArray(vertexArray); }

}  // namespace platform::sdl
