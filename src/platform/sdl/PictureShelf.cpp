#include "platform/sdl/PictureShelf.h"

#include <stdexcept>

#include "engine/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/Viewport.h"

namespace platform::sdl {
namespace {

// Shown smaller or larger than drawn on other screens: blend neighbours, never repeat an edge.
void smoothEdges() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

PictureShelf::~PictureShelf() {
  for (const auto& [name, texture] : textures_) glDeleteTextures(1, &texture);
}

void PictureShelf::render(std::string name, const engine::Scene& scene, int size, GlRenderer& shapes) {
  GLint before = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
  GLuint texture = 0, depth = 0, framebuffer = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  smoothEdges();
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size, size);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(scene.sky.r, scene.sky.g, scene.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    shapes.draw(scene, Viewport{0, 0, size, size}, size);
  }
  // The texture keeps the picture; the framebuffer and its depth were only for drawing it.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before));
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!complete) {
    glDeleteTextures(1, &texture);
    throw std::runtime_error("GL: cannot draw the picture \"" + name + "\" offscreen");
  }
  shelve(std::move(name), texture);
}

void PictureShelf::keep(std::string name, const DrawnPicture& picture) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size, picture.size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  smoothEdges();
  glBindTexture(GL_TEXTURE_2D, 0);
  shelve(std::move(name), texture);
}

void PictureShelf::shelve(std::string name, GLuint texture) {
  if (auto it = textures_.find(name); it != textures_.end()) {
    glDeleteTextures(1, &it->second);
    it->second = texture;
  } else {
    textures_.emplace(std::move(name), texture);
  }
}

// 0 means no such picture; GL never gives that id to a generated texture.
GLuint PictureShelf::find(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? 0 : it->second;
}

}  // namespace platform::sdl
