#include "platform/sdl/DrawnPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::sdl {
namespace {

struct Rgb {
  float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Coverage of an edge at signed distance d (pixels, inside negative): a pixel-wide soft rim.
float cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Signed distance to a five-pointed star of outer radius r, centred, point up.
float starDistance(float x, float y, float r) {
  constexpr float kPi = 3.14159265f;
  constexpr float kInner = 0.45f;  // inner radius over outer
  float angle = std::atan2(x, y);
  const float sector = 2.0f * kPi / 5.0f;
  angle = std::fmod(angle + kPi * 2.0f + sector / 2.0f, sector) - sector / 2.0f;
  const float len = std::hypot(x, y);
  const float px = std::fabs(std::sin(angle) * len), py = std::cos(angle) * len;
  // The edge from the point (0, r) to the inner corner at half a sector.
  const float ix = std::sin(sector / 2.0f) * r * kInner, iy = std::cos(sector / 2.0f) * r * kInner;
  const float ex = ix, ey = iy - r;
  const float t = std::clamp((px * ex + (py - r) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  const float dx = px - ex * t, dy = py - r - ey * t;
  const float dist = std::hypot(dx, dy);
  // Inside when on the centre's side of the edge.
  const float side = ex * (py - r) - ey * px;
  return side < 0.0f ? -dist : dist;
}

void put(DrawnPicture& out, int row, int col, Rgb colour, float alpha) {
  const std::size_t at =
      (static_cast<std::size_t>(row) * static_cast<std::size_t>(out.size) + static_cast<std::size_t>(col)) *
      4;
  const std::array<float, 4> px{colour.r, colour.g, colour.b, alpha};
  for (std::size_t i = 0; i < 4; ++i)
    out.rgba[at + i] = static_cast<std::uint8_t>(std::lround(std::clamp(px[i], 0.0f, 1.0f) * 255.0f));
}

}  // namespace

DrawnPicture drawCoin(int size) {
  constexpr Rgb kDeep{0.62f, 0.38f, 0.05f}, kGold{1.0f, 0.78f, 0.16f}, kPale{1.0f, 0.93f, 0.55f};
  DrawnPicture out{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
  const float c = static_cast<float>(size) / 2.0f;
  const float outer = c - 1.0f, rim = outer * 0.80f, star = outer * 0.52f;
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) {
      // y up from the centre; the texture's first row is the picture's bottom.
      const float x = static_cast<float>(col) + 0.5f - c, y = static_cast<float>(row) + 0.5f - c;
      const float r = std::hypot(x, y);
      // Lit from the top left: the face brightens towards it, the rim darkens away from it.
      const float light = std::clamp(0.5f + (y - x) / (2.0f * outer), 0.0f, 1.0f);
      Rgb colour = mix(kDeep, kGold, 0.35f + 0.65f * light);  // the rim
      const float face = cover(r - rim);
      colour = mix(colour, mix(kGold, kPale, 0.15f * light), face);
      const float groove = cover(std::fabs(r - rim) - 1.2f);  // the step between rim and face
      colour = mix(colour, kDeep, 0.55f * groove);
      const float inStar = cover(starDistance(x, y, star));
      const float starShade = cover(starDistance(x + 1.5f, y + 1.5f, star)) * (1.0f - inStar);
      colour = mix(colour, kDeep, 0.5f * starShade);  // its raised edge casts down and right
      colour = mix(colour, mix(kGold, kPale, 0.5f + 0.5f * light), inStar);
      // A shine across the upper left of the face.
      const float shine =
          std::clamp(1.0f - std::hypot(x + outer * 0.35f, y - outer * 0.35f) / (outer * 0.45f), 0.0f, 1.0f);
      colour = mix(colour, {1.0f, 1.0f, 0.95f}, 0.35f * shine * face);
      put(out, row, col, colour, cover(r - outer));
    }
  }
  return out;
}

DrawnPicture drawStar(int size) {
  constexpr Rgb kOutline{0.45f, 0.22f, 0.02f}, kGold{1.0f, 0.76f, 0.10f}, kPale{1.0f, 0.95f, 0.55f};
  DrawnPicture out{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
  const float c = static_cast<float>(size) / 2.0f;
  const float outer = c * 0.96f, edge = c * 0.09f;
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) {
      // A little below the middle: a star's points reach higher than its feet.
      const float x = static_cast<float>(col) + 0.5f - c, y = static_cast<float>(row) + 0.5f - c * 0.9f;
      // Rounded points: the outline is the star grown by `edge`.
      const float d = starDistance(x, y, outer - edge) - edge;
      const float inner = d + edge;  // the gold within the outline
      const float light = std::clamp(0.5f + (y - x) / (2.0f * outer), 0.0f, 1.0f);
      Rgb colour = mix(kOutline, mix(kGold, kPale, 0.8f * light), cover(inner));
      // A bevel: the half towards the light paler along the gold's rim.
      const float rim = cover(std::fabs(inner + edge * 0.8f) - edge * 0.5f);
      colour = mix(colour, light > 0.5f ? kPale : kGold, 0.5f * rim);
      put(out, row, col, colour, cover(d));
    }
  }
  return out;
}

}  // namespace platform::sdl
