#include "scenes/Characters.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AnimationAssets.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "scenes/Assets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::HumanBone;
using engine::ShapeKind;
using engine::Vec3;

// name, skin, shirt, trousers, hair or hat, shoes, {height, build, head size}, headwear, portrait
// clang-format off
constexpr Look kCharacters[kCharacterCount] = {
    {"Rookie",    {0.96f, 0.80f, 0.69f}, {0.85f, 0.15f, 0.15f}, {0.20f, 0.30f, 0.60f}, {0.35f, 0.20f, 0.10f}, {0.95f, 0.95f, 0.95f}, {1.00f, 1.00f, 1.00f}, Headwear::ShortHair, "portrait_player_1"},
    {"Trucker",   {0.85f, 0.65f, 0.50f}, {0.20f, 0.55f, 0.25f}, {0.60f, 0.55f, 0.40f}, {0.95f, 0.50f, 0.10f}, {0.35f, 0.22f, 0.12f}, {1.04f, 1.15f, 1.00f}, Headwear::Cap,       "portrait_player_2"},
    {"Punk",      {1.00f, 0.87f, 0.80f}, {0.10f, 0.10f, 0.12f}, {0.45f, 0.05f, 0.10f}, {0.90f, 0.10f, 0.60f}, {0.05f, 0.05f, 0.05f}, {0.97f, 0.90f, 1.00f}, Headwear::Mohawk,    "portrait_player_3"},
    {"Gentleman", {0.90f, 0.72f, 0.60f}, {0.10f, 0.15f, 0.35f}, {0.40f, 0.40f, 0.42f}, {0.08f, 0.08f, 0.08f}, {0.05f, 0.05f, 0.05f}, {1.06f, 0.95f, 0.95f}, Headwear::TopHat,    "portrait_player_4"},
    {"Disco",     {0.45f, 0.30f, 0.20f}, {0.95f, 0.85f, 0.15f}, {0.92f, 0.92f, 0.92f}, {0.10f, 0.08f, 0.07f}, {0.80f, 0.10f, 0.10f}, {1.00f, 1.00f, 1.10f}, Headwear::Afro,      "portrait_player_5"},
    {"Skater",    {0.78f, 0.57f, 0.42f}, {0.10f, 0.70f, 0.70f}, {0.40f, 0.28f, 0.18f}, {0.45f, 0.20f, 0.70f}, {0.90f, 0.20f, 0.20f}, {0.94f, 0.92f, 1.05f}, Headwear::Beanie,    "portrait_player_6"},
    {"Rider",     {0.60f, 0.42f, 0.30f}, {1.00f, 0.55f, 0.10f}, {0.12f, 0.12f, 0.12f}, {0.85f, 0.85f, 0.90f}, {0.30f, 0.30f, 0.30f}, {1.02f, 1.10f, 1.00f}, Headwear::Helmet,    "portrait_player_7"},
};

// Later opponents hit harder, so they are drawn bigger and broader.
constexpr Look kOpponents[kOpponentCount] = {
    {"Nerd",       {0.98f, 0.84f, 0.74f}, {0.60f, 0.80f, 0.95f}, {0.80f, 0.72f, 0.55f}, {0.80f, 0.35f, 0.10f}, {0.35f, 0.22f, 0.12f}, {0.95f, 0.85f, 1.10f}, Headwear::ShortHair, "portrait_opponent_1"},
    {"Granny",     {0.95f, 0.80f, 0.72f}, {0.75f, 0.55f, 0.80f}, {0.35f, 0.20f, 0.35f}, {0.85f, 0.85f, 0.85f}, {0.20f, 0.20f, 0.20f}, {0.90f, 0.95f, 1.00f}, Headwear::Bun,       "portrait_opponent_2"},
    {"Hippie",     {0.82f, 0.62f, 0.48f}, {0.60f, 0.85f, 0.20f}, {0.35f, 0.45f, 0.70f}, {0.95f, 0.85f, 0.40f}, {0.55f, 0.40f, 0.25f}, {1.00f, 0.95f, 1.00f}, Headwear::LongHair,  "portrait_opponent_3"},
    {"Chef",       {0.70f, 0.50f, 0.36f}, {0.97f, 0.97f, 0.97f}, {0.15f, 0.15f, 0.15f}, {1.00f, 1.00f, 1.00f}, {0.10f, 0.10f, 0.10f}, {1.03f, 1.20f, 1.00f}, Headwear::TopHat,    "portrait_opponent_4"},
    {"Lumberjack", {0.88f, 0.68f, 0.55f}, {0.65f, 0.10f, 0.10f}, {0.25f, 0.30f, 0.45f}, {0.30f, 0.18f, 0.08f}, {0.40f, 0.25f, 0.10f}, {1.10f, 1.30f, 1.05f}, Headwear::LongHair,  "portrait_opponent_5"},
    {"Wrestler",   {0.55f, 0.38f, 0.27f}, {0.50f, 0.10f, 0.60f}, {0.95f, 0.75f, 0.10f}, {0.95f, 0.75f, 0.10f}, {0.95f, 0.95f, 0.95f}, {1.08f, 1.40f, 1.00f}, Headwear::Helmet,    "portrait_opponent_6"},
    {"Boss",       {0.92f, 0.75f, 0.62f}, {0.10f, 0.30f, 0.20f}, {0.08f, 0.08f, 0.08f}, {0.08f, 0.08f, 0.08f}, {0.05f, 0.05f, 0.05f}, {1.15f, 1.45f, 1.10f}, Headwear::Bald,      "portrait_opponent_7"},
};
// clang-format on

enum class Paint { Skin, Shirt, Trousers, Shoes };

struct BodyPart {
  HumanBone bone;
  ShapeKind kind;
  Paint paint;
};

// How each bone's collider is drawn: limbs as capsules, the trunk and extremities as boxes.
constexpr BodyPart kBodyParts[] = {
    {HumanBone::Hips, ShapeKind::Box, Paint::Trousers},
    {HumanBone::Spine, ShapeKind::Box, Paint::Shirt},
    {HumanBone::Chest, ShapeKind::Box, Paint::Shirt},
    {HumanBone::Neck, ShapeKind::Capsule, Paint::Skin},
    {HumanBone::Head, ShapeKind::Sphere, Paint::Skin},
    {HumanBone::LeftUpperArm, ShapeKind::Capsule, Paint::Shirt},
    {HumanBone::LeftLowerArm, ShapeKind::Capsule, Paint::Skin},
    {HumanBone::LeftHand, ShapeKind::Box, Paint::Skin},
    {HumanBone::RightUpperArm, ShapeKind::Capsule, Paint::Shirt},
    {HumanBone::RightLowerArm, ShapeKind::Capsule, Paint::Skin},
    {HumanBone::RightHand, ShapeKind::Box, Paint::Skin},
    {HumanBone::LeftUpperLeg, ShapeKind::Capsule, Paint::Trousers},
    {HumanBone::LeftLowerLeg, ShapeKind::Capsule, Paint::Trousers},
    {HumanBone::LeftFoot, ShapeKind::Box, Paint::Shoes},
    {HumanBone::RightUpperLeg, ShapeKind::Capsule, Paint::Trousers},
    {HumanBone::RightLowerLeg, ShapeKind::Capsule, Paint::Trousers},
    {HumanBone::RightFoot, ShapeKind::Box, Paint::Shoes},
};
static_assert(std::size(kBodyParts) == static_cast<std::size_t>(HumanBone::Count));

// A shape on the head, in head radii from the skull's centre; the face looks along +z.
struct HeadShape {
  ShapeKind kind;
  Vec3 offset;
  Vec3 size;
};

const std::vector<HeadShape>& headwearShapes(Headwear headwear) {
  static const HeadShape kCropped = {ShapeKind::Sphere, {0, 0.35f, -0.15f}, {2.1f, 1.4f, 2.1f}};
  static const std::array<std::vector<HeadShape>, static_cast<std::size_t>(Headwear::Count)> kTable = {{
      /* Bald */ {},
      /* ShortHair */ {kCropped},
      /* Mohawk */ {{ShapeKind::Box, {0, 0.95f, -0.1f}, {0.3f, 0.6f, 1.6f}}},
      /* LongHair */ {kCropped, {ShapeKind::Box, {0, -0.35f, -0.6f}, {1.9f, 1.5f, 0.5f}}},
      /* Afro */ {{ShapeKind::Sphere, {0, 0.55f, -0.45f}, {2.8f, 2.3f, 2.5f}}},
      /* Cap */
      {{ShapeKind::Sphere, {0, 0.5f, -0.1f}, {2.15f, 1.2f, 2.15f}},
       {ShapeKind::Box, {0, 0.55f, 0.95f}, {1.6f, 0.1f, 0.9f}}},
      /* TopHat */
      {{ShapeKind::Box, {0, 0.75f, 0}, {2.4f, 0.1f, 2.4f}},
       {ShapeKind::Box, {0, 1.45f, 0}, {1.5f, 1.4f, 1.5f}}},
      /* Beanie */
      {{ShapeKind::Sphere, {0, 0.55f, -0.1f}, {2.15f, 1.3f, 2.15f}},
       {ShapeKind::Sphere, {0, 1.25f, -0.1f}, {0.5f, 0.5f, 0.5f}}},
      /* Bun */ {kCropped, {ShapeKind::Sphere, {0, 0.8f, -0.7f}, {0.8f, 0.8f, 0.8f}}},
      /* Helmet */ {{ShapeKind::Sphere, {0, 0.3f, -0.3f}, {2.3f, 1.9f, 2.3f}}},
  }};
  return kTable[static_cast<std::size_t>(headwear)];
}

// Eyes and a nose show which way the fighter faces.
constexpr Color kEyeColor{0.05f, 0.05f, 0.08f, 1.0f};
constexpr HeadShape kEyes[] = {{ShapeKind::Sphere, {-0.35f, 0.15f, 0.85f}, {0.18f, 0.22f, 0.18f}},
                               {ShapeKind::Sphere, {0.35f, 0.15f, 0.85f}, {0.18f, 0.22f, 0.18f}}};
constexpr HeadShape kNose = {ShapeKind::Box, {0, -0.05f, 1.0f}, {0.16f, 0.25f, 0.2f}};

Color paintColor(const Look& look, Paint paint) {
  switch (paint) {
    case Paint::Skin:
      return look.skin;
    case Paint::Shirt:
      return look.shirt;
    case Paint::Trousers:
      return look.trousers;
    case Paint::Shoes:
      return look.shoes;
  }
  return look.skin;
}

// The drawn shape matches the bone's collider, so the ragdoll falls the way it looks.
engine::Shape limbShape(const engine::Collider& collider, const BodyPart& part, Color color) {
  const Vec3 full = collider.halfExtents * 2.0f;
  engine::Shape shape{part.kind, collider.center, full, engine::Quat::identity(), color};
  if (part.kind == ShapeKind::Sphere) {
    shape.size = Vec3::one() * (collider.radius * 2.0f);
  } else if (part.kind == ShapeKind::Capsule) {
    // Capsules run along y: arms are laid along x.
    const float length = isArmBone(part.bone) ? full.x : full.y;
    const float thickness = isArmBone(part.bone) ? std::max(full.y, full.z) : std::max(full.x, full.z);
    shape.size = {thickness, length, thickness};
    if (isArmBone(part.bone)) shape.rotation = engine::Quat::euler({0, 0, 90});
  }
  return shape;
}

engine::Shape headShape(const HeadShape& part, Vec3 skull, float radius, Color color) {
  return {part.kind, skull + part.offset * radius, part.size * radius, engine::Quat::identity(), color};
}

void dressHead(engine::ShapeRenderer& renderer, const engine::Collider& skull, const Look& look) {
  for (const HeadShape& eye : kEyes) renderer.add(headShape(eye, skull.center, skull.radius, kEyeColor));
  renderer.add(headShape(kNose, skull.center, skull.radius, look.skin));
  for (const HeadShape& piece : headwearShapes(look.headwear)) {
    renderer.add(headShape(piece, skull.center, skull.radius, look.hair));
  }
}

void paint(const Humanoid& body, const Look& look) {
  for (const BodyPart& part : kBodyParts) {
    engine::GameObject& bone = body.bone(part.bone)->gameObject();
    const auto& collider = *bone.getComponent<engine::Collider>();
    auto& renderer = bone.addComponent<engine::ShapeRenderer>();
    renderer.add(limbShape(collider, part, paintColor(look, part.paint)));
    if (part.bone == HumanBone::Head) dressHead(renderer, collider, look);
  }
}

engine::GameObject* addHeadIK(engine::Scene& scene, const Humanoid& body) {
  engine::GameObject& head = body.bone(HumanBone::Head)->gameObject();
  const auto& skull = *head.getComponent<engine::Collider>();
  engine::GameObject& face = scene.createObject("headIK", &head);
  face.transform().setLocalPosition(skull.center + Vec3::forward() * (skull.radius * 1.1f));
  return &face;
}

const Look& lookAt(std::span<const Look> looks, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(looks.size())) {
    throw std::out_of_range(std::string("CHARACTERS: no ") + what + " " + std::to_string(index) + " (0.." +
                            std::to_string(looks.size() - 1) + ")");
  }
  return looks[static_cast<std::size_t>(index)];
}

Fighter buildFighter(engine::Scene& scene, const Look& look, engine::GameObject* parent,
                     const char* controller, const FighterFit& fit) {
  Fighter fighter{buildHumanoid(scene, std::string(look.name), parent, look.proportions), nullptr, &look};
  paint(fighter.body, look);
  fighter.headIK = addHeadIK(scene, fighter.body);
  if (fit) fit(fighter);
  fighter.body.animator->setController(
      engine::AnimationAssets::shared().loadController(assetPath(controller)));
  return fighter;
}

}  // namespace

std::span<const Look> characterLooks() { return kCharacters; }
std::span<const Look> opponentLooks() { return kOpponents; }

Fighter buildCharacter(engine::Scene& scene, int characterIndex, engine::GameObject* parent,
                       const FighterFit& fit) {
  return buildFighter(scene, lookAt(kCharacters, characterIndex, "character"), parent,
                      "animation/player.json", fit);
}

Fighter buildOpponent(engine::Scene& scene, int opponentIndex, engine::GameObject* parent,
                      const FighterFit& fit) {
  return buildFighter(scene, lookAt(kOpponents, opponentIndex, "opponent"), parent, "animation/opponent.json",
                      fit);
}

}  // namespace scenes
