/*
 * Builds and combines 4x4 transforms that act on column vectors: translation sits in the last
 * column, and in a * b it is b that applies first. The builders for moving, turning and scaling
 * fill in a fresh Mat4 and leave its other cells alone, so they rely on that being the identity. A
 * world transform, a view from lookAlong and a perspective are meant to be multiplied in the order
 * perspective * view * world.
 */
#include "platform/sdl/Mat4.h"

#include <cmath>

namespace platform::sdl {

using engine::Vec3;

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
      r.at(row, column) = sum;
    }
  }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // A w of almost zero has no finite projected point, so the division is skipped there.
  const float inv = std::fabs(w) > 1e-12f ? 1.0f / w : 1.0f;
  return {x * inv, y * inv, z * inv};
}

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::rotation(engine::Quat q) {
  // Columns are the rotated axes.
  const Vec3 axes[3] = {q * Vec3::right(), q * Vec3::up(), q * Vec3::forward()};
  Mat4 r;
  for (int column = 0; column < 3; ++column) {
    r.at(0, column) = axes[column].x;
    r.at(1, column) = axes[column].y;
    r.at(2, column) = axes[column].z;
  }
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

// Same result as translation * rotation * scaling without the two products: scaling first means
// multiplying each rotated axis, a column, by its own factor.
Mat4 Mat4::place(Vec3 t, engine::Quat q, Vec3 s) {
  Mat4 r = rotation(q);
  const float k[3] = {s.x, s.y, s.z};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) r.at(row, column) *= k[column];
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

// Looks down -z and maps depth to -1..1. With near 1 and far 3 the z row is -2, -3: z = -1 gives
// -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. The planes must differ and aspect must not be zero, as
// both are divided by.
Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  const float f = 1.0f / std::tan(fovYDegrees * engine::kDegToRad / 2.0f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
  r.at(2, 3) = 2.0f * farZ * nearZ / (nearZ - farZ);
  r.at(3, 2) = -1.0f;
  r.at(3, 3) = 0.0f;
  return r;
}

// The rows are the camera's axes, so multiplying measures a point along them. The forward row is
// negated because perspective looks down -z. forward must not be parallel to up, or their cross
// product has no direction.
Mat4 Mat4::lookAlong(Vec3 eye, Vec3 forward, Vec3 up) {
  const Vec3 f = engine::normalized(forward);
  const Vec3 s = engine::normalized(engine::cross(up, f));  // +x when facing +z
  const Vec3 u = engine::cross(f, s);
  Mat4 r;
  const Vec3 rows[3] = {s, u, -f};
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) = rows[row].x;
    r.at(row, 1) = rows[row].y;
    r.at(row, 2) = rows[row].z;
    // Moves the eye to the origin, measured along the already turned axes.
    r.at(row, 3) = -engine::dot(rows[row], eye);
  }
  return r;
}

}  // namespace platform::sdl
