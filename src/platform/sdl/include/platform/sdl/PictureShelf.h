#pragma once
// Pictures the window makes for itself, kept as GL textures under the sprite names image widgets
// carry: a scene seen through its camera, drawn once into an offscreen framebuffer, or a picture
// drawn in code. Needs a current GL ES 3 context for its whole life.

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/sdl/DrawnPictures.h"

namespace engine {
class Scene;
}

namespace platform::sdl {

class GlRenderer;

class PictureShelf {
 public:
  PictureShelf() = default;
  ~PictureShelf();
  PictureShelf(const PictureShelf&) = delete;
  PictureShelf& operator=(const PictureShelf&) = delete;

  // `scene`'s shapes through its camera on its sky, `size` pixels square, kept as `name` (a picture
  // of that name already kept is replaced). Throws std::runtime_error "GL: ..." when the
  // framebuffer cannot be made.
  void render(std::string name, const engine::Scene& scene, int size, GlRenderer& shapes);
  // `picture` kept as `name`, replacing one of that name.
  void keep(std::string name, const DrawnPicture& picture);
  // The texture kept as `name` (rows bottom-up, as GL draws them); 0 when there is none.
  GLuint find(std::string_view name) const;
  std::size_t size() const { return textures_.size(); }

 private:
  void shelve(std::string name, GLuint texture);

  std::map<std::string, GLuint, std::less<>> textures_;
};

}  // namespace platform::sdl
