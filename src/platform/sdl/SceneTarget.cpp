#include "platform/sdl/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::sdl {
namespace {

// Four samples smooth a graphics card's edges; one offering fewer gets what it has.
constexpr GLint kWantedSamples = 4;

}  // namespace

bool isSoftwareRenderer(std::string_view renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "swrast"}) {
    if (renderer.find(name) != std::string_view::npos) return true;
  }
  return false;
}

SceneTarget::SceneTarget(bool software) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  wantedSamples_ = software ? 0 : std::clamp(most, 0, kWantedSamples);
}

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::release() {
  const GLuint framebuffers[] = {framebuffer_, resolved_};
  glDeleteFramebuffers(2, framebuffers);
  const GLuint renderbuffers[] = {colour_, depth_, resolvedColour_};
  glDeleteRenderbuffers(3, renderbuffers);
  framebuffer_ = colour_ = depth_ = resolved_ = resolvedColour_ = 0;
  width_ = height_ = 0;
}

void SceneTarget::make(int width, int height, GLsizei samples) {
  release();
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (samples > 0) {
    glGenRenderbuffers(1, &resolvedColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColour_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    release();
    throw std::runtime_error("GL: cannot make the 3D pass's picture of " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
}

Viewport SceneTarget::begin(const Viewport& viewport, float scale, engine::Color sky) {
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(viewport.width) * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(viewport.height) * scale)));
  // Samples resolve only into a picture of their own size: a stretched one has none.
  const GLsizei samples = width == viewport.width && height == viewport.height ? wantedSamples_ : 0;
  if (width != width_ || height != height_ || samples != samples_) make(width, height, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return {0, 0, width, height};
}

void SceneTarget::present(const Viewport& viewport, int drawableHeight) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  if (samples_ > 0) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const int bottom = drawableHeight - viewport.y - viewport.height;
  const bool stretched = width_ != viewport.width || height_ != viewport.height;
  glBlitFramebuffer(0, 0, width_, height_, viewport.x, bottom, viewport.x + viewport.width,
                    bottom + viewport.height, GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform::sdl
