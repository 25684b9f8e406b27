#pragma once
// A 4x4 matrix for the renderer, column-major as GL takes it.

#include "engine/Math.h"

namespace platform::sdl {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  // Column c's first three rows: a placed unit mesh's axis (0 to 2, its length the side's) or its
  // place (3).
  engine::Vec3 column(int c) const { return {at(0, c), at(1, c), at(2, c)}; }
  Mat4 operator*(const Mat4& o) const;
  engine::Vec3 transformPoint(engine::Vec3 p) const;  // with the perspective divide

  static Mat4 translation(engine::Vec3 t);
  static Mat4 rotation(engine::Quat q);
  static Mat4 scaling(engine::Vec3 s);
  // Translation * rotation * scale: how a transform places its object.
  static Mat4 place(engine::Vec3 t, engine::Quat q, engine::Vec3 s);
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  // The world is left-handed (+x right when facing +z, y up); the view is GL's (looking down -z).
  static Mat4 lookAlong(engine::Vec3 eye, engine::Vec3 forward, engine::Vec3 up);
};

}  // namespace platform::sdl
