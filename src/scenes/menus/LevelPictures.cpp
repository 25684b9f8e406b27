#include "scenes/menus/LevelPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "scenes/kit/Characters.h"

namespace scenes {
namespace {

using engine::Color;

// clang-format off
constexpr std::array<LevelLook, kLevelCount> kLooks = {{
    //  name          wall                       floor                      table                      lamp                     left shirt              right shirt
    {"GYM HALL",    {0.80f, 0.80f, 0.76f, 1}, {0.62f, 0.48f, 0.32f, 1}, {0.85f, 0.52f, 0.25f, 1}, {1.00f, 0.97f, 0.90f, 1}, {0.85f, 0.15f, 0.15f, 1}, {0.60f, 0.80f, 0.95f, 1}},
    {"TAVERN",      {0.45f, 0.30f, 0.22f, 1}, {0.30f, 0.20f, 0.14f, 1}, {0.55f, 0.33f, 0.16f, 1}, {1.00f, 0.65f, 0.35f, 1}, {0.20f, 0.55f, 0.25f, 1}, {0.75f, 0.55f, 0.80f, 1}},
    {"ROOFTOP",     {0.55f, 0.50f, 0.48f, 1}, {0.35f, 0.36f, 0.40f, 1}, {0.20f, 0.45f, 0.55f, 1}, {0.60f, 0.60f, 1.00f, 1}, {0.10f, 0.10f, 0.12f, 1}, {0.60f, 0.85f, 0.20f, 1}},
    {"DINER",       {0.85f, 0.35f, 0.35f, 1}, {0.85f, 0.85f, 0.82f, 1}, {0.20f, 0.60f, 0.70f, 1}, {1.00f, 0.30f, 0.50f, 1}, {0.10f, 0.15f, 0.35f, 1}, {0.97f, 0.97f, 0.97f, 1}},
    {"GARAGE",      {0.50f, 0.55f, 0.60f, 1}, {0.30f, 0.30f, 0.32f, 1}, {0.75f, 0.45f, 0.15f, 1}, {1.00f, 0.90f, 0.50f, 1}, {0.95f, 0.85f, 0.15f, 1}, {0.65f, 0.10f, 0.10f, 1}},
    {"DISCO",       {0.45f, 0.15f, 0.55f, 1}, {0.15f, 0.15f, 0.20f, 1}, {0.90f, 0.80f, 0.20f, 1}, {0.20f, 1.00f, 0.90f, 1}, {0.10f, 0.70f, 0.70f, 1}, {0.50f, 0.10f, 0.60f, 1}},
    {"BEACH BAR",   {0.45f, 0.75f, 0.85f, 1}, {0.95f, 0.85f, 0.55f, 1}, {0.60f, 0.40f, 0.20f, 1}, {1.00f, 0.95f, 0.40f, 1}, {1.00f, 0.55f, 0.10f, 1}, {0.97f, 0.97f, 0.97f, 1}},
    {"LIBRARY",     {0.40f, 0.26f, 0.18f, 1}, {0.50f, 0.14f, 0.14f, 1}, {0.30f, 0.18f, 0.10f, 1}, {1.00f, 0.85f, 0.50f, 1}, {0.10f, 0.30f, 0.20f, 1}, {0.60f, 0.80f, 0.95f, 1}},
    {"ICE HALL",    {0.78f, 0.88f, 1.00f, 1}, {0.90f, 0.95f, 1.00f, 1}, {0.30f, 0.50f, 0.80f, 1}, {0.80f, 0.95f, 1.00f, 1}, {0.85f, 0.15f, 0.15f, 1}, {0.12f, 0.12f, 0.12f, 1}},
    {"BOSS LAIR",   {0.30f, 0.28f, 0.32f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.65f, 0.10f, 0.10f, 1}, {1.00f, 0.25f, 0.10f, 1}, {0.85f, 0.15f, 0.15f, 1}, {0.10f, 0.30f, 0.20f, 1}},
}};
// clang-format on

constexpr Color kDaySky{0.55f, 0.80f, 1.00f, 1.0f};
constexpr Color kNightSky{0.06f, 0.08f, 0.22f, 1.0f};
constexpr Color kSun{1.00f, 0.85f, 0.15f, 1.0f};
constexpr Color kMoon{0.92f, 0.93f, 1.00f, 1.0f};
constexpr Color kSkin{0.96f, 0.80f, 0.69f, 1.0f};
constexpr Color kFrame{0.15f, 0.12f, 0.10f, 1.0f};

// Rooms by night are lit by their lamp alone.
constexpr float kNightShade = 0.55f;

engine::Image& piece(engine::Scene& scene, engine::GameObject& parent, const char* name, Place place,
                     Color color, float turn = 0.0f) {
  engine::Image& image = createImage(scene, parent, name, place, color);
  if (turn != 0.0f) image.transform().setLocalEulerAngles({0.0f, 0.0f, turn});
  return image;
}

float apart(Color a, Color b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The portrait of the look, among the player's characters on the left and the opponents on the
// right, whose shirt is nearest the card's: the window shows it for the head.
std::string_view portraitFor(Color shirt, float side) {
  const std::span<const Look> looks = side < 0 ? characterLooks() : opponentLooks();
  const Look* nearest = &looks.front();
  for (const Look& look : looks) {
    if (apart(look.shirt, shirt) < apart(nearest->shirt, shirt)) nearest = &look;
  }
  return nearest->portrait;
}

// One fighter at the table, facing the middle: `side` -1 stands on the left.
void fighter(engine::Scene& scene, engine::GameObject& picture, float w, float h, float side, Color shirt,
             float shade) {
  const float x = side * w * 0.3f;
  piece(scene, picture, "Body", {x, -h * 0.06f, w * 0.11f, h * 0.3f}, shaded(shirt, shade));
  // Untinted, but for the night's shade: the portrait darkens with the room.
  piece(scene, picture, "Head", {x, h * 0.16f, w * 0.085f, w * 0.085f}, shaded(Color::white(), shade))
      .sprite = std::string(portraitFor(shirt, side));
  // The left one slaps: its arm swings up over the table.
  if (side < 0) {
    piece(scene, picture, "SlapArm", {x + w * 0.11f, h * 0.06f, w * 0.17f, h * 0.04f}, shaded(kSkin, shade),
          25);
  } else {
    piece(scene, picture, "Arm", {x - w * 0.07f, -h * 0.08f, w * 0.1f, h * 0.035f}, shaded(kSkin, shade));
  }
}

// Widgets are rectangles: round things are drawn as rows of bars, each as wide as the shape is
// at that height.
constexpr int kRows = 11;

float halfChord(float radius, float y) {
  return y * y < radius * radius ? std::sqrt(radius * radius - y * y) : 0.0f;
}

void disc(engine::Scene& scene, engine::GameObject& parent, float cx, float cy, float radius, Color color) {
  const float row = 2 * radius / kRows;
  for (int i = 0; i < kRows; ++i) {
    const float y = -radius + row * (static_cast<float>(i) + 0.5f);
    piece(scene, parent, "Row", {cx, cy + y, 2 * halfChord(radius, y), row + 0.5f}, color);
  }
}

// A disc with a smaller one taken out of its right side, a little above its middle.
void crescent(engine::Scene& scene, engine::GameObject& parent, float cx, float cy, float radius,
              Color color) {
  const float biteRadius = radius * 0.82f, biteX = radius * 0.45f, biteY = radius * 0.18f;
  const float row = 2 * radius / kRows;
  for (int i = 0; i < kRows; ++i) {
    const float y = -radius + row * (static_cast<float>(i) + 0.5f);
    const float left = -halfChord(radius, y);
    float right = halfChord(radius, y);
    if (const float bite = halfChord(biteRadius, y - biteY); bite > 0.0f)
      right = std::min(right, biteX - bite);
    if (right <= left) continue;
    piece(scene, parent, "Row", {cx + (left + right) / 2, cy + y, right - left, row + 0.5f}, color);
  }
}

void sun(engine::Scene& scene, engine::GameObject& parent, float cx, float cy, float radius) {
  for (int ray = 0; ray < 8; ++ray) {
    const float turn = 45.0f * static_cast<float>(ray);
    const float a = turn * engine::kDegToRad;
    piece(scene, parent, "Ray",
          {cx + std::cos(a) * radius * 1.45f, cy + std::sin(a) * radius * 1.45f, radius * 0.55f,
           radius * 0.22f},
          kSun, turn);
  }
  disc(scene, parent, cx, cy, radius, kSun);
}

}  // namespace

std::span<const LevelLook> levelLooks() { return kLooks; }

bool isNightLevel(int levelNumber) { return levelNumber % 2 == 0; }

std::string levelPictureName(int levelNumber) { return "level_" + std::to_string(levelNumber); }

engine::GameObject& buildLevelPicture(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                      Place place, int levelNumber) {
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    throw std::out_of_range("SCENES: no level " + std::to_string(levelNumber) + " to draw");
  }
  const LevelLook& look = kLooks[static_cast<std::size_t>(levelNumber - 1)];
  const bool night = isNightLevel(levelNumber);
  const float shade = night ? kNightShade : 1.0f;
  const float w = place.width, h = place.height;
  engine::GameObject& picture = createGroup(scene, parent, std::move(name), place);
  piece(scene, picture, "Wall", {0, 0, w, h}, shaded(look.wall, shade));
  piece(scene, picture, "WindowFrame", {-w * 0.22f, h * 0.2f, w * 0.32f, h * 0.34f}, kFrame);
  piece(scene, picture, "Sky", {-w * 0.22f, h * 0.2f, w * 0.28f, h * 0.28f}, night ? kNightSky : kDaySky);
  engine::GameObject& outside =
      createGroup(scene, picture, night ? "Moon" : "Sun", {-w * 0.28f, h * 0.26f, 1, 1});
  if (night) {
    crescent(scene, outside, 0, 0, w * 0.035f, kMoon);
  } else {
    sun(scene, outside, 0, 0, w * 0.025f);
  }
  piece(scene, picture, "Lamp", {w * 0.22f, h * 0.4f, w * 0.1f, h * 0.06f}, look.lamp);
  piece(scene, picture, "LampCord", {w * 0.22f, h * 0.47f, w * 0.01f, h * 0.08f}, kFrame);
  piece(scene, picture, "Floor", {0, -h * 0.34f, w, h * 0.32f}, shaded(look.floor, shade));
  fighter(scene, picture, w, h, -1, look.leftShirt, shade);
  fighter(scene, picture, w, h, 1, look.rightShirt, shade);
  piece(scene, picture, "TableTop", {0, -h * 0.13f, w * 0.42f, h * 0.07f}, shaded(look.table, shade));
  piece(scene, picture, "TableLegLeft", {-w * 0.17f, -h * 0.28f, w * 0.035f, h * 0.24f},
        shaded(look.table, shade * 0.7f));
  piece(scene, picture, "TableLegRight", {w * 0.17f, -h * 0.28f, w * 0.035f, h * 0.24f},
        shaded(look.table, shade * 0.7f));
  return picture;
}

engine::GameObject& buildBadge(engine::Scene& scene, engine::GameObject& parent, std::string name, float x,
                               float y, float size, bool night) {
  engine::GameObject& badge = createGroup(scene, parent, std::move(name), {x, y, size, size});
  piece(scene, badge, "Back", {0, 0, size, size}, night ? kNightSky : kDaySky);
  if (night) {
    crescent(scene, badge, -size * 0.04f, -size * 0.02f, size * 0.3f, kMoon);
    piece(scene, badge, "Star1", {size * 0.3f, size * 0.3f, size * 0.07f, size * 0.07f}, kMoon, 45);
    piece(scene, badge, "Star2", {size * 0.34f, -size * 0.22f, size * 0.05f, size * 0.05f}, kMoon, 45);
  } else {
    sun(scene, badge, 0, 0, size * 0.22f);
  }
  return badge;
}

void PictureSwitch::lateUpdate() {
  if (!anyShown_ || image->sprite != shown_) show();
}

void PictureSwitch::show() {
  shown_ = image->sprite;
  anyShown_ = true;
  for (auto& [name, drawing] : drawings) drawing->setActive(name == shown_);
}

}  // namespace scenes
