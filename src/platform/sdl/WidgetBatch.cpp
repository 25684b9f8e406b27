#include "platform/sdl/WidgetBatch.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr int kSegments = 64;  // off a true circle by 0.1 % of its radius: under a pixel on screen

}  // namespace

// Where a local point of an item (reference pixels from its centre, y down) lands in clip space.
struct WidgetBatch::Placement {
  float cx, cy, c, s, halfWidth, halfHeight;
  WidgetVertex at(float x, float y, const engine::Color& color, float u, float v) const {
    const float px = cx + c * x + s * y, py = cy - s * x + c * y;
    return {px / halfWidth - 1.0f, 1.0f - py / halfHeight, u, v, color.r, color.g, color.b, color.a};
  }
};

void WidgetBatch::begin(float halfWidth, float halfHeight, float pixel) {
  halfWidth_ = halfWidth;
  halfHeight_ = halfHeight;
  pixel_ = pixel;
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

WidgetBatch::Placement WidgetBatch::place(const engine::Rect& rect, float rotation) const {
  const float angle = rotation * engine::kDegToRad;
  return {rect.x + rect.width / 2.0f,
          rect.y + rect.height / 2.0f,
          std::cos(angle),
          std::sin(angle),
          halfWidth_,
          halfHeight_};
}

void WidgetBatch::extend(WidgetInk ink, unsigned texture, bool opaque, std::size_t indexCount) {
  if (!runs_.empty()) {
    WidgetRun& last = runs_.back();
    if (last.ink == ink && last.texture == texture && last.opaque == opaque) {
      last.count += indexCount;
      return;
    }
  }
  runs_.push_back({ink, texture, opaque, indices_.size() - indexCount, indexCount});
}

void WidgetBatch::quad(WidgetInk ink, unsigned texture, const engine::Rect& rect, float rotation,
                       const engine::Color& color, const TexCorners& corners) {
  const Placement at = place(rect, rotation);
  const float w = rect.width / 2.0f, h = rect.height / 2.0f;
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back(at.at(-w, -h, color, corners.u0, corners.v0));
  vertices_.push_back(at.at(w, -h, color, corners.u1, corners.v0));
  vertices_.push_back(at.at(w, h, color, corners.u1, corners.v1));
  vertices_.push_back(at.at(-w, h, color, corners.u0, corners.v1));
  for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + corner);
  extend(ink, texture, ink == WidgetInk::Fill && color.a >= 1.0f, 6);
}

void WidgetBatch::disc(const engine::Rect& rect, float rotation, const engine::Color& color, float sweep) {
  sweep = std::min(sweep, 1.0f);
  const int segments = std::min(kSegments, static_cast<int>(std::ceil(sweep * kSegments)));
  if (segments <= 0) return;
  const Placement at = place(rect, rotation);
  // Just inside the edge the cover is whole, half a pixel outside it has faded to nothing.
  const float innerX = rect.width / 2.0f - pixel_ / 2.0f, innerY = rect.height / 2.0f - pixel_ / 2.0f;
  const float outerX = innerX + pixel_, outerY = innerY + pixel_;
  const engine::Color clear{color.r, color.g, color.b, 0.0f};
  const auto centre = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back(at.at(0.0f, 0.0f, color, 0.0f, 0.0f));
  for (int i = 0; i <= segments; ++i) {
    // Clockwise from the top, y down; the last point stops at the sweep's end.
    const float a = std::min(static_cast<float>(i) / kSegments, sweep) * 6.2831853f;
    const float sx = std::sin(a), sy = -std::cos(a);
    vertices_.push_back(at.at(sx * innerX, sy * innerY, color, 0.0f, 0.0f));
    vertices_.push_back(at.at(sx * outerX, sy * outerY, clear, 0.0f, 0.0f));
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t inner = centre + 1 + 2 * static_cast<std::uint32_t>(i), outer = inner + 1;
    const std::uint32_t nextInner = inner + 2, nextOuter = inner + 3;
    for (const std::uint32_t index :
         {centre, nextInner, inner, inner, outer, nextOuter, inner, nextOuter, nextInner})
      indices_.push_back(index);
  }
  extend(WidgetInk::Fill, 0, false, 9 * static_cast<std::size_t>(segments));
}

}  // namespace platform::sdl
