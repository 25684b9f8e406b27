#include "platform/sdl/HouseAdvert.h"

#include <string_view>

namespace platform::sdl {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMarkFill{1.0f, 0.82f, 0.2f, 1.0f};
constexpr Color kMarkInk{0.1f, 0.08f, 0.05f, 1.0f};
constexpr Color kCallFill{0.2f, 0.75f, 0.3f, 1.0f};

struct Advert {
  Color back, band;
  std::string_view title, line, call;
  void (*picture)(Rect, std::vector<UiItem>&);
};

// A rectangle at fractions of the area.
Rect part(Rect area, float x, float y, float w, float h) {
  return {area.x + x * area.width, area.y + y * area.height, w * area.width, h * area.height};
}

void fill(std::vector<UiItem>& out, Rect r, Color c, float radial = -1.0f) {
  out.push_back({.rect = r, .color = c, .radialFill = radial});
}

void road(Rect a, std::vector<UiItem>& out) {
  fill(out, part(a, 0.0f, 0.30f, 1.0f, 0.30f), {0.25f, 0.26f, 0.3f, 1.0f});
  for (float i = 0; i < 5; ++i)
    fill(out, part(a, 0.04f + 0.2f * i, 0.44f, 0.1f, 0.025f), {0.95f, 0.9f, 0.6f, 1.0f});
  fill(out, part(a, 0.55f, 0.36f, 0.26f, 0.12f), {0.9f, 0.2f, 0.15f, 1.0f});       // the car
  fill(out, part(a, 0.60f, 0.38f, 0.12f, 0.05f), {0.6f, 0.85f, 1.0f, 1.0f});       // its windscreen
  fill(out, part(a, 0.57f, 0.47f, 0.06f, 0.05f), {0.08f, 0.08f, 0.08f, 1.0f}, 1);  // wheels
  fill(out, part(a, 0.73f, 0.47f, 0.06f, 0.05f), {0.08f, 0.08f, 0.08f, 1.0f}, 1);
}

void fighter(Rect a, std::vector<UiItem>& out) {
  fill(out, part(a, 0.40f, 0.27f, 0.20f, 0.34f), {1.0f, 1.0f, 1.0f, 0.12f}, 1);   // the spotlight
  fill(out, part(a, 0.455f, 0.29f, 0.09f, 0.1f), {0.95f, 0.75f, 0.6f, 1.0f}, 1);  // head
  fill(out, part(a, 0.43f, 0.39f, 0.14f, 0.15f), {0.85f, 0.3f, 0.55f, 1.0f});     // chest
  fill(out, part(a, 0.38f, 0.40f, 0.05f, 0.12f), {0.95f, 0.75f, 0.6f, 1.0f});     // arms
  fill(out, part(a, 0.57f, 0.40f, 0.05f, 0.12f), {0.95f, 0.75f, 0.6f, 1.0f});
  fill(out, part(a, 0.33f, 0.56f, 0.34f, 0.04f), {0.3f, 0.2f, 0.45f, 1.0f});  // the stand
}

void cash(Rect a, std::vector<UiItem>& out) {
  for (const float i : {0.0f, 1.0f, 2.0f}) {
    const float x = 0.30f + 0.14f * i, y = 0.30f + (i == 1.0f ? 0.05f : 0.0f);
    fill(out, part(a, x, y, 0.16f, 0.2f), {0.75f, 0.55f, 0.1f, 1.0f}, 1);
    fill(out, part(a, x + 0.02f, y + 0.025f, 0.12f, 0.15f), {1.0f, 0.82f, 0.25f, 1.0f}, 1);
  }
}

constexpr Advert kAdverts[] = {
    {{0.1f, 0.35f, 0.55f, 1.0f},
     {0.05f, 0.2f, 0.35f, 1.0f},
     "DRIVE THE STAGE",
     "Beat the clock through the traffic",
     "PLAY NOW",
     road},
    {{0.35f, 0.12f, 0.45f, 1.0f},
     {0.2f, 0.05f, 0.28f, 1.0f},
     "NEW IN THE SHOWROOM",
     "A fighter with a heavy hand waits for you",
     "SEE FIGHTERS",
     fighter},
    {{0.55f, 0.3f, 0.05f, 1.0f},
     {0.35f, 0.18f, 0.02f, 1.0f},
     "DAILY CASH",
     "Coins for you every day you play",
     "COLLECT",
     cash},
};

UiItem words(Rect r, std::string_view text, int size, Color c) {
  return {.kind = UiItem::Kind::Text, .rect = r, .color = c, .text = text, .fontSize = size};
}

}  // namespace

void appendHouseAdvert(Rect area, int show, std::vector<UiItem>& out) {
  constexpr int kCount = static_cast<int>(sizeof kAdverts / sizeof kAdverts[0]);
  const Advert& ad = kAdverts[((show % kCount) + kCount) % kCount];
  fill(out, area, ad.back);
  fill(out, part(area, 0.0f, 0.0f, 1.0f, 0.22f), ad.band);
  out.push_back(words(part(area, 0.04f, 0.03f, 0.92f, 0.16f), ad.title, 44, kInk));
  ad.picture(area, out);
  out.push_back(words(part(area, 0.06f, 0.63f, 0.88f, 0.12f), ad.line, 28, kInk));
  fill(out, part(area, 0.28f, 0.78f, 0.44f, 0.14f), kCallFill);
  out.push_back(words(part(area, 0.28f, 0.78f, 0.44f, 0.14f), ad.call, 32, kInk));
  // The mark every advert carries, small in its corner.
  const Rect mark{area.x + area.width - 60.0f, area.y + area.height - 40.0f, 52.0f, 32.0f};
  fill(out, mark, kMarkFill);
  out.push_back(words(mark, "Ad", 22, kMarkInk));
}

}  // namespace platform::sdl
