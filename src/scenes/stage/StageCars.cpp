#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/stage/StageFigures.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Quat;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;

constexpr Color kGlass{0.14f, 0.20f, 0.28f, 1};
constexpr Color kTyre{0.07f, 0.07f, 0.08f, 1};
constexpr Color kRim{0.72f, 0.74f, 0.77f, 1};
constexpr Color kArch{0.05f, 0.05f, 0.06f, 1};
constexpr Color kHeadlamp{1.0f, 0.96f, 0.78f, 1};
constexpr Color kTailLamp{1.0f, 0.22f, 0.12f, 1};
constexpr Color kIndicator{1.0f, 0.55f, 0.08f, 1};
constexpr Color kPlate{0.95f, 0.95f, 0.92f, 1};
constexpr Color kGrille{0.10f, 0.10f, 0.11f, 1};

constexpr float kBelt = 0.95f;  // the waist line above the ground: the glass starts here
constexpr float kRoof = 1.45f;

Shape box(Vec3 at, Vec3 size, Color color, Quat turn = Quat::identity()) {
  Shape s = shapeOf(ShapeKind::Box, at, size, color);
  s.rotation = turn;
  return s;
}

// A slab whose outer face runs from `top` down to `bottom` (y, z), `thick` deep into the car:
// windscreens and rear windows that leave no gap at their sides.
Shape slope(float width, Vec3 top, Vec3 bottom, float thick, Color color) {
  const float dy = bottom.y - top.y, dz = bottom.z - top.z;
  const float angle = std::atan2(-dy, dz);
  Vec3 normal{0, std::cos(angle), std::sin(angle)};
  if (normal.y < 0) normal = normal * -1.0f;
  const Vec3 mid = (top + bottom) * 0.5f - normal * (thick / 2);
  return box(mid, {width, thick, std::sqrt(dy * dy + dz * dz)}, color,
             Quat::euler({angle * engine::kRadToDeg, 0, 0}));
}

// A tyre with a flat tread and side walls: boxes turned about the axle make an octagon, the rim
// the same inside it; the spoke shows the wheel turning.
void drawWheel(engine::ShapeRenderer& look) {
  for (int i = 0; i < 4; ++i) {
    const Quat turn = Quat::euler({45.0f * static_cast<float>(i), 0, 0});
    look.add(box({}, {0.26f, 2 * kWheelRadius * 0.924f, 2 * kWheelRadius * 0.383f}, kTyre, turn));
    if (i % 2 == 0) look.add(box({}, {0.28f, 0.42f, 0.17f}, kRim, turn));
  }
  look.add(box({}, {0.30f, 0.46f, 0.07f}, {0.45f, 0.46f, 0.48f, 1}));
}

// The body below the waist: a slab with rounded nose and tail, the bonnet and the boot lid.
void drawLowerBody(engine::ShapeRenderer& body, const CarLook& look, float f, CarParts& parts) {
  const float l = kCarHalfLength;
  const Color lower = look.sills.value_or(look.body);
  body.add(box({0, f + 0.55f, 0}, {2 * kCarHalfWidth, 0.42f, 2 * l - 0.62f}, lower));
  body.add(box({0, f + 0.84f, 0}, {2 * kCarHalfWidth - 0.02f, 0.22f, 2 * l - 0.5f}, look.body));
  for (float end : {1.0f, -1.0f}) {  // the nose and the tail: octagons in profile, edges taken off
    for (float turn : {0.0f, 45.0f}) {
      body.add(box({0, f + 0.66f, end * (l - 0.34f)}, {2 * kCarHalfWidth - 0.04f, 0.44f, 0.44f}, look.body,
                   Quat::euler({turn, 0, 0})));
    }
  }
  parts.bonnet = body.shapes.size();
  body.add(box({0, f + kBelt - 0.03f, l - 0.78f}, {2 * kCarHalfWidth - 0.12f, 0.1f, 1.3f}, look.body,
               Quat::euler({5, 0, 0})));
  body.add(box({0, f + kBelt - 0.02f, -l + 0.55f}, {2 * kCarHalfWidth - 0.12f, 0.1f, 0.85f}, look.body,
               Quat::euler({-4, 0, 0})));
  for (float side : {-1.0f, 1.0f}) {
    for (float axle : {kWheelBase / 2, -kWheelBase / 2}) {  // dark wheel arches behind the tyres
      for (float turn : {0.0f, 45.0f}) {
        body.add(box({side * (kCarHalfWidth - 0.01f), f + kWheelRadius + 0.04f, axle}, {0.06f, 0.8f, 0.8f},
                     kArch, Quat::euler({turn, 0, 0})));
      }
    }
    body.add(box({side * kCarHalfWidth, f + 0.64f, -0.28f}, {0.02f, 0.5f, 0.02f}, kGrille));  // door seam
    body.add(
        box({side * (kCarHalfWidth + 0.06f), f + 1.04f, 0.42f}, {0.12f, 0.1f, 0.16f}, look.body));  // mirror
  }
  if (look.stripe)
    body.add(box({0, f + 0.68f, 0}, {2 * kCarHalfWidth + 0.02f, 0.12f, 2 * l - 0.9f}, *look.stripe));
}

// The glass house: windscreen, side windows and rear window in one, under a roof on pillars.
void drawCabin(engine::ShapeRenderer& body, const CarLook& look, float f, const CarShape& shape) {
  const float glassWidth = 2 * kCarHalfWidth - 0.3f;
  const float belt = f + kBelt, roof = f + kRoof;
  const Vec3 screenTop{0, roof - 0.03f, shape.roofFront}, screenFoot{0, belt, shape.roofFront + 0.62f};
  const Vec3 rearTop{0, roof - 0.03f, shape.roofBack}, rearFoot{0, belt, shape.rearGlassFoot};
  const float length = shape.roofFront - shape.roofBack;
  const float middle = (shape.roofFront + shape.roofBack) / 2;
  body.add(box({0, (belt + roof) / 2 - 0.02f, middle}, {glassWidth, roof - belt - 0.04f, length}, kGlass));
  body.add(slope(glassWidth, screenTop, screenFoot, 0.45f, kGlass));
  body.add(slope(glassWidth, rearTop, rearFoot, 0.45f, kGlass));
  body.add(box({0, roof, middle}, {glassWidth + 0.06f, 0.07f, length + 0.08f}, look.body));
  body.add(box({0, (belt + roof) / 2, middle - 0.1f}, {glassWidth + 0.03f, roof - belt, 0.12f}, look.body));
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (glassWidth / 2 + 0.01f);
    Shape pillar = slope(0.07f, screenTop + Vec3{x, 0, 0}, screenFoot + Vec3{x, 0, 0}, 0.07f, look.body);
    pillar.offset.y += 0.04f;
    body.add(pillar);
    pillar = slope(0.09f, rearTop + Vec3{x, 0, 0}, rearFoot + Vec3{x, 0, 0}, 0.09f, look.body);
    pillar.offset.y += 0.05f;
    body.add(pillar);
  }
}

// Lamps, grille, bumpers and plates at either end.
void drawEnds(engine::ShapeRenderer& body, const CarLook& look, float f) {
  const float nose = kCarHalfLength - 0.04f;
  body.add(box({0, f + 0.62f, nose + 0.02f}, {0.72f, 0.16f, 0.06f}, kGrille));
  for (float end : {1.0f, -1.0f}) {
    body.add(box({0, f + 0.42f, end * nose}, {2 * kCarHalfWidth - 0.14f, 0.16f, 0.16f}, look.trim));
    body.add(box({0, f + 0.52f, end * (nose + 0.05f)}, {0.46f, 0.12f, 0.03f}, kPlate));
  }
  for (float side : {-1.0f, 1.0f}) {
    body.add(box({side * 0.6f, f + 0.74f, nose}, {0.4f, 0.15f, 0.06f}, kHeadlamp));
    body.add(box({side * 0.86f, f + 0.74f, nose - 0.05f}, {0.08f, 0.12f, 0.12f}, kIndicator));
    body.add(
        box({side * 0.62f, f + 0.76f, -nose + 0.01f}, {0.5f, 0.2f, 0.06f}, kGrille));  // the lamp's housing
    body.add(box({side * 0.62f, f + 0.76f, -nose - 0.01f}, {0.42f, 0.13f, 0.06f}, kTailLamp));
  }
}

}  // namespace

CarParts drawCar(engine::Scene& scene, engine::GameObject& object, const CarLook& look, float groundBelow) {
  const float f = -groundBelow;
  auto& body = object.addComponent<engine::ShapeRenderer>();
  CarParts parts;
  parts.body = &body;
  drawLowerBody(body, look, f, parts);
  drawCabin(body, look, f, look.shape);
  drawEnds(body, look, f);
  // On the road's surface and its paint, which stand a few centimetres proud of the ground.
  castContactShadow(object, {kCarHalfWidth - 0.1f, groundBelow - 0.04f, kCarHalfLength - 0.2f});
  const float axleY = f + kWheelRadius;
  constexpr std::array<const char*, 4> kNames = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    engine::GameObject& wheel = scene.createObject(kNames[i], &object);
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * kWheelHalfTrack;
    const float z = (i < 2 ? 1.0f : -1.0f) * kWheelBase / 2;
    wheel.transform().setLocalPosition({x, axleY, z});
    drawWheel(wheel.addComponent<engine::ShapeRenderer>());
    parts.wheels[i] = &wheel;
  }
  return parts;
}

}  // namespace scenes
