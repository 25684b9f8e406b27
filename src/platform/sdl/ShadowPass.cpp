#include "platform/sdl/ShadowPass.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/sdl/StaticVertices.h"

namespace platform::sdl {
namespace {

// A vertex: the corner of the core it belongs to (signs along width and depth), its way out of the
// core (a unit vector, times the softness), and how much of the darkness it keeps.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aCorner;
layout(location = 1) in float aCore;
layout(location = 2) in vec4 aPlace;  // the centre; the turn about the vertical
layout(location = 3) in vec4 aShape;  // half width, half depth, softness, darkness
uniform mat4 uViewProjection;
out float vDark;
void main() {
  vec2 local = aCorner.xy * aShape.xy + aCorner.zw * aShape.z;
  float c = cos(aPlace.w), s = sin(aPlace.w);
  vec3 world = aPlace.xyz + vec3(c * local.x + s * local.y, 0.0, -s * local.x + c * local.y);
  vDark = aCore * aShape.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in float vDark;
out vec4 fragColor;
void main() { fragColor = vec4(0.0, 0.0, 0.0, vDark); }
)";

constexpr int kArcSteps = 4;     // segments of each rounded corner
constexpr float kLift = 0.004f;  // above the ground it lies on, against fighting the floor's depth

struct Vertex {
  float cornerX, cornerZ, outX, outZ, core;
};

// The core's two triangles, then for each corner its fan of rim and the side to the next corner.
std::vector<float> shadowMesh() {
  constexpr std::array<std::array<float, 2>, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  std::vector<Vertex> triangles;
  const auto core = [&](int i) { return Vertex{kCorners[i][0], kCorners[i][1], 0, 0, 1}; };
  const auto rim = [&](int i, int step) {
    const float angle = (static_cast<float>(i) + static_cast<float>(step) / kArcSteps) * 1.5707963f;
    return Vertex{kCorners[i][0], kCorners[i][1], std::cos(angle), std::sin(angle), 0};
  };
  for (const int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(core(i));
  for (int i = 0; i < 4; ++i) {
    for (int step = 0; step < kArcSteps; ++step) {
      triangles.insert(triangles.end(), {core(i), rim(i, step), rim(i, step + 1)});
    }
    const int next = (i + 1) % 4;
    triangles.insert(triangles.end(),
                     {core(i), rim(i, kArcSteps), rim(next, 0), core(i), rim(next, 0), core(next)});
  }
  std::vector<float> out;
  for (const Vertex& v : triangles) out.insert(out.end(), {v.cornerX, v.cornerZ, v.outX, v.outZ, v.core});
  return out;
}

}  // namespace

ShadowPass::ShadowPass()
    : program_("contact shadow", kVertexShader, kFragmentShader),
      viewProjection_(program_.uniform("uViewProjection")) {
  const std::vector<float> mesh = shadowMesh();
  vertexCount_ = static_cast<GLsizei>(mesh.size() / 5);
  makeStaticVertices(mesh, vertexArray_, vertexBuffer_);
  constexpr GLsizei kStride = 5 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr GLsizei kInstanceStride = 8 * sizeof(float);
  for (GLuint a = 2; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(std::size_t{a - 2} * 4 * sizeof(float)));
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

ShadowPass::~ShadowPass() {
  const GLuint buffers[] = {vertexBuffer_, instanceBuffer_};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vertexArray_);
}

void ShadowPass::draw(std::span<const ShadowDraw> shadows, const Mat4& viewProjection) {
  if (shadows.empty()) return;
  instances_.clear();
  for (const ShadowDraw& s : shadows) {
    instances_.insert(instances_.end(), {s.centre.x, s.centre.y + kLift, s.centre.z, s.turn, s.halfWidth,
                                         s.halfDepth, s.softness, s.darkness});
  }
  program_.use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
               GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArraysInstanced(GL_TRIANGLES, 0, vertexCount_, static_cast<GLsizei>(shadows.size()));
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace platform::sdl
