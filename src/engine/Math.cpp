#include "engine/Math.h"

#include <algorithm>

namespace engine {

Quat Quat::axisAngle(Vec3 axis, float degrees) {
  const Vec3 n = normalized(axis);
  const float half = degrees * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 degrees) {
  // Applied as z first, then x, then y.
  return axisAngle(Vec3::up(), degrees.y) * axisAngle(Vec3::right(), degrees.x) *
         axisAngle(Vec3::forward(), degrees.z);
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
  const Vec3 a = normalized(from);
  const Vec3 b = normalized(to);
  const float d = dot(a, b);
  if (d > 0.999999f) return identity();
  // Opposite vectors leave no usable cross product to turn about, so any perpendicular axis
  // serves; up replaces right when `a` lies along x.
  if (d < -0.999999f) {
    Vec3 axis = cross(Vec3::right(), a);
    if (length(axis) < 1e-6f) axis = cross(Vec3::up(), a);
    return axisAngle(axis, 180.0f);
  }
  const Vec3 c = cross(a, b);
  // The cross product with 1 + dot gives the half angle without trigonometry: at 90 degrees w is 1
  // against a vector of length 1, normalized to cos 45.
  return normalized(Quat{c.x, c.y, c.z, 1.0f + d});
}

Quat lookRotation(Vec3 direction) {
  const Vec3 d = normalized(direction);
  if (length(d) == 0.0f) return Quat::identity();
  const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
  // Negative because a positive turn about x tips forward downwards: a direction straight up gives
  // pitch -90.
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kRadToDeg;
  return Quat::euler({pitch, yaw, 0.0f});
}

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): pitch about x is the middle rotation.
  const float sinPitch = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw = 0.0f, roll = 0.0f;
  // Close to 90 degrees of pitch, yaw and roll turn about the same line, so roll stays 0 and yaw
  // takes the whole turn.
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  } else {
    yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
  }
  auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
  return {wrap(pitch * kRadToDeg), wrap(yaw * kRadToDeg), wrap(roll * kRadToDeg)};
}

Quat slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one takes the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // sin(theta) nears zero here, so a normalized straight blend avoids dividing by it.
  if (d > 0.9995f) {
    return normalized(
        Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
  }
  const float theta = std::acos(d);
  const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
  const float sb = std::sin(t * theta) / std::sin(theta);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float angleBetween(Quat a, Quat b) {
  const float d = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

}  // namespace engine
