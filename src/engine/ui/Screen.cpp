#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr float kDesignAspect = Canvas::kReferenceWidth / Canvas::kReferenceHeight;

ScreenShape& current() {
  static ScreenShape shape;
  return shape;
}

std::optional<Rect>& banner() {
  static std::optional<Rect> area;
  return area;
}

}  // namespace

const std::optional<Rect>& bannerArea() { return banner(); }
void setBannerArea(const std::optional<Rect>& area) { banner() = area; }

float ScreenShape::referenceWidth() const {
  const float aspect = width / height;
  if (portrait()) return std::max(Canvas::kReferenceHeight, Canvas::kReferenceWidth * aspect);
  return std::max(Canvas::kReferenceWidth, Canvas::kReferenceHeight * aspect);
}

float ScreenShape::referenceHeight() const { return referenceWidth() * height / width; }

const ScreenShape& screenShape() { return current(); }

void setScreenShape(float width, float height) {
  current() = {std::max(width, 1.0f), std::max(height, 1.0f)};
}

Framing frameForAspect(Vec3 eye, Vec3 forward, float designFovY, float aspect) {
  if (aspect >= kDesignAspect || aspect <= 0.0f) return {eye, designFovY};
  constexpr float kWidestFovY = 75.0f;
  constexpr float kFarthestFocus = 6.0f;  // metres: a chase camera far from the origin steps back no more
  constexpr float kLongestStep = 1.5f;    // metres back at most
  const float designTanX = std::tan(designFovY * kDegToRad / 2.0f) * kDesignAspect;
  const float fovY = std::min(kWidestFovY, 2.0f * std::atan(designTanX / aspect) / kDegToRad);
  const float tanX = std::tan(fovY * kDegToRad / 2.0f) * aspect;
  const float depth = std::clamp(dot(Vec3{} - eye, forward), 0.5f, kFarthestFocus);
  const float back = std::min(kLongestStep, depth * designTanX / tanX - depth);
  return {eye - forward * back, fovY};
}

}  // namespace engine
