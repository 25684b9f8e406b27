#pragma once
// Small value types for positions, rotations and colours. Angles are degrees at the API,
// Euler order is Z, then X, then Y (roll, pitch, yaw) as the scene data is authored.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;

  static constexpr Vec3 zero() { return {}; }
  static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vec3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vec3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
};

constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// cross(right, up) is forward; swapping the arguments flips the sign.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }
// Vectors no longer than 1e-6 come back as zero instead of being divided by almost nothing, so
// callers can test the result for length 0.
inline Vec3 normalized(Vec3 v) {
  const float len = length(v);
  return len > 1e-6f ? v * (1.0f / len) : Vec3{};
}
// t is not clamped: from 0 to 10, t = 1.5 gives 15.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The same to the bit: -0 and 0 differ, as they may in what is worked out from them, where == would
// take them for one. For caches keyed on a value.
inline bool identical(float a, float b) {
  std::uint32_t x = 0, y = 0;  // by memcpy: the browser build's C++ library has no bit_cast
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}
inline bool identical(Vec3 a, Vec3 b) {
  return identical(a.x, b.x) && identical(a.y, b.y) && identical(a.z, b.z);
}

struct Quat {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  static constexpr Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees);
  static Quat euler(Vec3 degrees);
  static Quat fromTo(Vec3 from, Vec3 to);

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Gives q * v * inverse with two cross products. A 90 degree turn about up takes forward to
  // right: t * w adds (1, 0, 0) and cross(u, t) adds (0, 0, -1).
  constexpr Vec3 operator*(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  Quat inverse() const { return {-x, -y, -z, w}; }
  Vec3 eulerAngles() const;
  // Compares components, so q and -q differ here though they turn alike; angleBetween gives 0 for
  // them.
  constexpr bool operator==(const Quat&) const = default;
};

inline bool identical(Quat a, Quat b) {
  return identical(a.x, b.x) && identical(a.y, b.y) && identical(a.z, b.z) && identical(a.w, b.w);
}

// Inline: the animation, the IK and every child's world rotation go through it, and a call
// passes the quaternion through memory in two halves.
inline Quat normalized(Quat q) {
  const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (len < 1e-9f) return Quat::identity();
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}
// The rotation that turns forward (+z) onto `direction`, keeping the local x axis level (no roll).
Quat lookRotation(Vec3 direction);
Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);  // degrees

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
};

// The same colour in less (or more) light: every channel times `by`, the alpha kept.
constexpr Color shaded(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

}  // namespace engine
