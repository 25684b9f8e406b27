#include "scenes/kit/Characters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AnimationAssets.h"
#include "engine/ContactShadow.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "presentation/FighterFace.h"
#include "scenes/kit/Assets.h"
#include "scenes/kit/FighterBody.h"

namespace scenes {
namespace {

using engine::Color;
using engine::HumanBone;
using engine::ShapeKind;
using engine::Vec3;

// name, skin, shirt, trousers, hair or hat, shoes, {height, build, head size}, headwear, portrait,
// accent, pattern, mouth, extra, meanness
// clang-format off
constexpr Look kCharacters[kCharacterCount] = {
    {"Rookie",    {0.96f, 0.80f, 0.69f}, {0.85f, 0.15f, 0.15f}, {0.20f, 0.30f, 0.60f}, {0.35f, 0.20f, 0.10f}, {0.95f, 0.95f, 0.95f}, {1.00f, 1.00f, 1.00f}, Headwear::ShortHair, "portrait_player_1", {0.98f, 0.98f, 0.98f}, Pattern::Stripes,    Mouth::Smile, Extra::None,      0.05f},
    {"Trucker",   {0.85f, 0.65f, 0.50f}, {0.20f, 0.55f, 0.25f}, {0.60f, 0.55f, 0.40f}, {0.95f, 0.50f, 0.10f}, {0.35f, 0.22f, 0.12f}, {1.04f, 1.15f, 1.00f}, Headwear::Cap,       "portrait_player_2", {0.45f, 0.28f, 0.12f}, Pattern::Suspenders, Mouth::Flat,  Extra::Moustache, 0.30f},
    {"Punk",      {1.00f, 0.87f, 0.80f}, {0.10f, 0.10f, 0.12f}, {0.45f, 0.05f, 0.10f}, {0.90f, 0.10f, 0.60f}, {0.05f, 0.05f, 0.05f}, {0.97f, 0.90f, 1.00f}, Headwear::Mohawk,    "portrait_player_3", {0.90f, 0.10f, 0.60f}, Pattern::Stripes,    Mouth::Snarl, Extra::None,      0.55f},
    {"Gentleman", {0.90f, 0.72f, 0.60f}, {0.10f, 0.15f, 0.35f}, {0.40f, 0.40f, 0.42f}, {0.08f, 0.08f, 0.08f}, {0.05f, 0.05f, 0.05f}, {1.06f, 0.95f, 0.95f}, Headwear::TopHat,    "portrait_player_4", {0.80f, 0.10f, 0.15f}, Pattern::Tie,        Mouth::Flat,  Extra::Moustache, 0.20f},
    {"Disco",     {0.45f, 0.30f, 0.20f}, {0.95f, 0.85f, 0.15f}, {0.92f, 0.92f, 0.92f}, {0.10f, 0.08f, 0.07f}, {0.80f, 0.10f, 0.10f}, {1.00f, 1.00f, 1.10f}, Headwear::Afro,      "portrait_player_5", {0.85f, 0.20f, 0.60f}, Pattern::Vest,       Mouth::Grin,  Extra::None,      0.05f},
    {"Skater",    {0.78f, 0.57f, 0.42f}, {0.10f, 0.70f, 0.70f}, {0.40f, 0.28f, 0.18f}, {0.45f, 0.20f, 0.70f}, {0.90f, 0.20f, 0.20f}, {0.94f, 0.92f, 1.05f}, Headwear::Beanie,    "portrait_player_6", {0.98f, 0.98f, 0.98f}, Pattern::Buttons,    Mouth::Grin,  Extra::None,      0.15f},
    {"Rider",     {0.60f, 0.42f, 0.30f}, {1.00f, 0.55f, 0.10f}, {0.12f, 0.12f, 0.12f}, {0.15f, 0.35f, 0.85f}, {0.30f, 0.30f, 0.30f}, {1.02f, 1.10f, 1.00f}, Headwear::Helmet,    "portrait_player_7", {0.12f, 0.12f, 0.12f}, Pattern::Vest,       Mouth::Flat,  Extra::Glasses,   0.35f},
};

// Later opponents hit harder, so they are drawn bigger and broader, dressed darker and scowl more.
constexpr Look kOpponents[kOpponentCount] = {
    {"Nerd",       {0.98f, 0.84f, 0.74f}, {0.60f, 0.80f, 0.95f}, {0.80f, 0.72f, 0.55f}, {0.80f, 0.35f, 0.10f}, {0.35f, 0.22f, 0.12f}, {0.95f, 0.85f, 1.10f}, Headwear::ShortHair, "portrait_opponent_1", {0.75f, 0.15f, 0.15f}, Pattern::Tie,        Mouth::Smile, Extra::Glasses,   0.00f},
    {"Granny",     {0.95f, 0.80f, 0.72f}, {0.75f, 0.55f, 0.80f}, {0.35f, 0.20f, 0.35f}, {0.85f, 0.85f, 0.85f}, {0.20f, 0.20f, 0.20f}, {0.90f, 0.95f, 1.00f}, Headwear::Bun,       "portrait_opponent_2", {0.97f, 0.92f, 0.80f}, Pattern::Buttons,    Mouth::Smile, Extra::Glasses,   0.15f},
    {"Hippie",     {0.82f, 0.62f, 0.48f}, {0.60f, 0.85f, 0.20f}, {0.35f, 0.45f, 0.70f}, {0.95f, 0.85f, 0.40f}, {0.55f, 0.40f, 0.25f}, {1.00f, 0.95f, 1.00f}, Headwear::LongHair,  "portrait_opponent_3", {0.95f, 0.45f, 0.10f}, Pattern::Stripes,    Mouth::Grin,  Extra::Beard,     0.30f},
    {"Chef",       {0.70f, 0.50f, 0.36f}, {0.97f, 0.97f, 0.97f}, {0.15f, 0.15f, 0.15f}, {1.00f, 1.00f, 1.00f}, {0.10f, 0.10f, 0.10f}, {1.03f, 1.20f, 1.00f}, Headwear::TopHat,    "portrait_opponent_4", {0.10f, 0.10f, 0.10f}, Pattern::Buttons,    Mouth::Flat,  Extra::Moustache, 0.50f},
    {"Lumberjack", {0.88f, 0.68f, 0.55f}, {0.65f, 0.10f, 0.10f}, {0.25f, 0.30f, 0.45f}, {0.30f, 0.18f, 0.08f}, {0.40f, 0.25f, 0.10f}, {1.10f, 1.30f, 1.05f}, Headwear::LongHair,  "portrait_opponent_5", {0.12f, 0.08f, 0.06f}, Pattern::Suspenders, Mouth::Frown, Extra::Beard,     0.65f},
    {"Wrestler",   {0.55f, 0.38f, 0.27f}, {0.40f, 0.06f, 0.48f}, {0.14f, 0.10f, 0.16f}, {0.95f, 0.75f, 0.10f}, {0.95f, 0.95f, 0.95f}, {1.08f, 1.40f, 1.00f}, Headwear::Helmet,    "portrait_opponent_6", {0.95f, 0.75f, 0.10f}, Pattern::Belt,       Mouth::Snarl, Extra::None,      0.85f},
    {"Boss",       {0.92f, 0.75f, 0.62f}, {0.13f, 0.13f, 0.15f}, {0.06f, 0.06f, 0.07f}, {0.08f, 0.08f, 0.08f}, {0.05f, 0.05f, 0.05f}, {1.15f, 1.45f, 1.10f}, Headwear::Bald,      "portrait_opponent_7", {0.60f, 0.04f, 0.06f}, Pattern::Tie,        Mouth::Frown, Extra::Scar,      1.00f},
};
// clang-format on

// A shape on the head, in head radii from the skull's centre; the face looks along +z. `roll`
// turns it about the face's axis, degrees.
struct HeadShape {
  ShapeKind kind;
  Vec3 offset;
  Vec3 size;
  float roll = 0.0f;
};

const std::vector<HeadShape>& headwearShapes(Headwear headwear) {
  static const HeadShape kCropped = {ShapeKind::Sphere, {0, 0.35f, -0.15f}, {2.1f, 1.4f, 2.1f}};
  static const std::array<std::vector<HeadShape>, static_cast<std::size_t>(Headwear::Count)> kTable = {{
      /* Bald */ {},
      /* ShortHair */ {kCropped},
      /* Mohawk */ {{ShapeKind::Box, {0, 0.95f, -0.1f}, {0.3f, 0.6f, 1.6f}}},
      /* LongHair */ {kCropped, {ShapeKind::Sphere, {0, -0.3f, -0.55f}, {2.0f, 1.9f, 0.9f}}},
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

// Lips, teeth and the skin laid over part of the lips that bends them into a smile or a frown.
enum class MouthPaint { Lips, Teeth, Skin };
struct MouthPiece {
  HeadShape shape;
  MouthPaint paint;
};

const std::vector<MouthPiece>& mouthShapes(Mouth mouth) {
  using P = MouthPaint;
  static const std::array<std::vector<MouthPiece>, static_cast<std::size_t>(Mouth::Count)> kTable = {{
      /* Smile */
      {{{ShapeKind::Sphere, {0, -0.42f, 0.87f}, {0.46f, 0.22f, 0.12f}}, P::Lips},
       {{ShapeKind::Sphere, {0, -0.35f, 0.88f}, {0.54f, 0.17f, 0.16f}}, P::Skin}},
      /* Grin */
      {{{ShapeKind::Sphere, {0, -0.42f, 0.86f}, {0.5f, 0.26f, 0.12f}}, P::Lips},
       {{ShapeKind::Box, {0, -0.36f, 0.88f}, {0.36f, 0.08f, 0.08f}}, P::Teeth}},
      /* Flat */ {{{ShapeKind::Sphere, {0, -0.42f, 0.88f}, {0.36f, 0.07f, 0.1f}}, P::Lips}},
      /* Frown */
      {{{ShapeKind::Sphere, {0, -0.4f, 0.87f}, {0.42f, 0.2f, 0.12f}}, P::Lips},
       {{ShapeKind::Sphere, {0, -0.47f, 0.88f}, {0.5f, 0.16f, 0.16f}}, P::Skin}},
      /* Snarl */
      {{{ShapeKind::Sphere, {0.02f, -0.42f, 0.87f}, {0.46f, 0.18f, 0.12f}, -8}, P::Lips},
       {{ShapeKind::Box, {0.02f, -0.42f, 0.89f}, {0.34f, 0.07f, 0.07f}, -8}, P::Teeth}},
  }};
  return kTable[static_cast<std::size_t>(mouth)];
}

// Glasses frames sit behind the eye whites, so only a rim of them shows round each eye.
const std::vector<HeadShape>& extraShapes(Extra extra) {
  static const std::array<std::vector<HeadShape>, static_cast<std::size_t>(Extra::Count)> kTable = {{
      /* None */ {},
      /* Glasses */
      {{ShapeKind::Sphere, {-0.34f, 0.1f, 0.85f}, {0.5f, 0.48f, 0.12f}},
       {ShapeKind::Sphere, {0.34f, 0.1f, 0.85f}, {0.5f, 0.48f, 0.12f}},
       {ShapeKind::Box, {0, 0.14f, 0.95f}, {0.22f, 0.06f, 0.06f}}},
      /* Moustache */
      {{ShapeKind::Sphere, {-0.17f, -0.25f, 0.93f}, {0.36f, 0.13f, 0.14f}, 14},
       {ShapeKind::Sphere, {0.17f, -0.25f, 0.93f}, {0.36f, 0.13f, 0.14f}, -14}},
      /* Beard: a jaw of hair under the lips, with a moustache over them */
      {{ShapeKind::Sphere, {0, -0.62f, 0.3f}, {1.6f, 0.85f, 1.15f}},
       {ShapeKind::Sphere, {-0.17f, -0.27f, 0.92f}, {0.34f, 0.12f, 0.14f}, 12},
       {ShapeKind::Sphere, {0.17f, -0.27f, 0.92f}, {0.34f, 0.12f, 0.14f}, -12}},
      /* Scar */ {{ShapeKind::Box, {0.36f, 0.2f, 0.97f}, {0.06f, 0.42f, 0.04f}, 18}},
  }};
  return kTable[static_cast<std::size_t>(extra)];
}

constexpr Color kEyeWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr Color kPupil{0.06f, 0.05f, 0.08f, 1.0f};
constexpr Color kLips{0.45f, 0.08f, 0.1f, 1.0f};
constexpr Color kTeeth{0.98f, 0.97f, 0.92f, 1.0f};
constexpr Color kFrame{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Color kScar{0.78f, 0.42f, 0.42f, 1.0f};
constexpr Color kDarkBrow{0.2f, 0.12f, 0.07f, 1.0f};  // under a hat, whose colour is no hair's

bool wearsHat(Headwear headwear) {
  return headwear == Headwear::Cap || headwear == Headwear::TopHat || headwear == Headwear::Beanie ||
         headwear == Headwear::Helmet;
}

Color browColor(const Look& look) { return wearsHat(look.headwear) ? kDarkBrow : look.hair; }

// A head a little bigger than its collider reads as a character across the table; the hit
// effects' point in front of the face stays where the collider puts it.
constexpr float kDrawnHead = 1.15f;

engine::Shape headShape(const HeadShape& part, float radius, Color color) {
  return {part.kind, part.offset * radius, part.size * radius, engine::Quat::euler({0, 0, part.roll}), color};
}

// ---- The face -------------------------------------------------------------------------------

// Eyes narrow, brows thicken and slant inwards and the nose grows with the look's meanness.
engine::GameObject& dressFace(engine::Scene& scene, const Humanoid& body, const Look& look, float turnSign,
                              std::uint32_t blinkSeed) {
  engine::GameObject& head = body.bone(HumanBone::Head)->gameObject();
  const auto& skull = *head.getComponent<engine::Collider>();
  engine::GameObject& face = scene.createObject("Features", &head);
  face.transform().setLocalPosition(skull.center);
  auto& renderer = face.addComponent<engine::ShapeRenderer>();
  auto& life = face.addComponent<presentation::FighterFace>();
  life.animator = body.animator;
  life.turnSign = turnSign;
  life.renderer = &renderer;
  if (auto* skin = body.root->getComponent<engine::SkinnedMeshRenderer>()) {
    const engine::Transform* headBone = &head.transform();
    const auto joint = std::find_if(skin->joints.begin(), skin->joints.end(),
                                    [headBone](const engine::JointBinding& j) { return j.bone == headBone; });
    if (joint != skin->joints.end()) {
      life.body = skin;
      life.headJoint = static_cast<int>(joint - skin->joints.begin());
    }
  }
  life.skin = look.skin;
  life.blinkSeed = blinkSeed;
  const float r = skull.radius * kDrawnHead, m = look.meanness;
  auto add = [&](const HeadShape& part, Color color) {
    renderer.add(headShape(part, r, color));
    return static_cast<int>(renderer.shapes.size()) - 1;
  };

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.33f : 0.33f;
    life.eyeShapes[side] =
        add({ShapeKind::Sphere, {x, 0.12f, 0.85f}, {0.38f, 0.46f - 0.18f * m, 0.24f}}, kEyeWhite);
    // A pupil is a few pixels across the table: a box draws it for a tenth of a ball's vertices.
    add({ShapeKind::Box, {x * 0.94f, 0.1f, 0.95f}, {0.17f, 0.22f - 0.06f * m, 0.08f}}, kPupil);
    // The inner end drops as the look grows meaner.
    const float slant = (m * 30.0f - 8.0f) * (side == 0 ? -1.0f : 1.0f);
    add({ShapeKind::Box, {x, 0.45f - 0.07f * m, 0.86f}, {0.4f, 0.08f + 0.08f * m, 0.12f}, slant},
        browColor(look));
    const Vec3 cheek{0.36f, 0.26f, 0.14f};
    life.cheekSize = cheek * r;
    life.cheekShapes[side] = add(
        {ShapeKind::Box, {x * 1.7f, -0.2f, 0.78f}, cheek * presentation::FighterFace::kColdCheek}, look.skin);
    add({ShapeKind::Box, {side == 0 ? -0.97f : 0.97f, 0.0f, 0.0f}, {0.16f, 0.3f, 0.2f}}, look.skin);
  }
  add({ShapeKind::Sphere, {0, -0.06f, 0.98f}, Vec3{0.22f, 0.22f, 0.26f} * (1.0f + 0.4f * m)},
      shaded(look.skin, 0.92f));
  for (const MouthPiece& p : mouthShapes(look.mouth)) {
    add(p.shape, p.paint == MouthPaint::Lips ? kLips : p.paint == MouthPaint::Teeth ? kTeeth : look.skin);
  }
  const Color extraColor = look.extra == Extra::Glasses ? kFrame
                           : look.extra == Extra::Scar  ? kScar
                                                        : browColor(look);
  for (const HeadShape& p : extraShapes(look.extra)) add(p, extraColor);
  life.featureCount = static_cast<int>(renderer.shapes.size());
  for (const HeadShape& p : headwearShapes(look.headwear)) add(p, look.hair);
  return face;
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

// The player slaps with the right hand and the opponent with its own: each throws the other's
// head the same way round, as seen across the table.
Fighter buildFighter(engine::Scene& scene, const Look& look, engine::GameObject* parent,
                     const char* controller, const FighterFit& fit, float turnSign, std::uint32_t blinkSeed) {
  Fighter fighter{buildHumanoid(scene, std::string(look.name), parent, look.proportions), nullptr, &look};
  dressBody(fighter.body, look);
  fighter.headIK = addHeadIK(scene, fighter.body);
  fighter.face = &dressFace(scene, fighter.body, look, turnSign, blinkSeed);
  // On the floor the fighter stands on, under the hips wherever the ragdoll takes them.
  auto& shadow = fighter.body.root->addComponent<engine::ContactShadow>();
  shadow.halfWidth = shadow.halfDepth = 0.1f;
  shadow.softness = 0.3f;
  shadow.follow = fighter.body.bone(engine::HumanBone::Hips);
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
                      "animation/player.json", fit, 1.0f, 11u + static_cast<std::uint32_t>(characterIndex));
}

Fighter buildOpponent(engine::Scene& scene, int opponentIndex, engine::GameObject* parent,
                      const FighterFit& fit) {
  return buildFighter(scene, lookAt(kOpponents, opponentIndex, "opponent"), parent, "animation/opponent.json",
                      fit, -1.0f, 101u + static_cast<std::uint32_t>(opponentIndex));
}

}  // namespace scenes
