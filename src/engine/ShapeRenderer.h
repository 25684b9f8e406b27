#pragma once
// The simple shapes that draw an object: boxes, spheres and capsules placed in the object's own
// space. Pure data: the renderer walks these each frame; nothing here touches the GPU.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule };

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 offset;                       // centre, in the object's local space
  Vec3 size = Vec3::one();           // full extents; a sphere stretched per axis is an ellipsoid;
                                     // a capsule runs end to end along its local y
  Quat rotation = Quat::identity();  // of the shape about its centre
  Color color = Color::white();
};

class ShapeRenderer : public Component {
 public:
  ShapeRenderer& add(const Shape& shape) {
    shapes.push_back(shape);
    return *this;
  }

  std::vector<Shape> shapes;
};

}  // namespace engine
