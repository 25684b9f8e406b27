#include "scenes/kit/CrowdKit.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ContactShadow.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "presentation/Crowd.h"
#include "scenes/kit/Characters.h"
#include "scenes/kit/FighterBody.h"
#include "scenes/kit/HumanoidKit.h"
#include "scenes/kit/PropKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::HumanBone;
using engine::Vec3;

// The crowd's looks come from their place in it, never from the game's random draws.
template <class T, std::size_t N>
const T& pick(const T (&from)[N], std::uint32_t seed) {
  return from[static_cast<std::size_t>(sceneryUnit(seed) * static_cast<float>(N))];
}

constexpr Color kSkins[] = {{0.98f, 0.84f, 0.74f, 1}, {0.9f, 0.72f, 0.6f, 1}, {0.78f, 0.57f, 0.42f, 1},
                            {0.6f, 0.42f, 0.3f, 1},   {0.45f, 0.3f, 0.2f, 1}, {0.95f, 0.78f, 0.66f, 1}};
constexpr Color kShirts[] = {{0.85f, 0.2f, 0.2f, 1},  {0.2f, 0.45f, 0.85f, 1},  {0.95f, 0.8f, 0.2f, 1},
                             {0.4f, 0.5f, 0.28f, 1},  {0.95f, 0.95f, 0.95f, 1}, {0.55f, 0.25f, 0.7f, 1},
                             {0.95f, 0.5f, 0.15f, 1}, {0.15f, 0.7f, 0.75f, 1},  {0.9f, 0.45f, 0.6f, 1},
                             {0.3f, 0.3f, 0.34f, 1}};
constexpr Color kTrousers[] = {{0.18f, 0.25f, 0.5f, 1},
                               {0.15f, 0.15f, 0.17f, 1},
                               {0.55f, 0.48f, 0.35f, 1},
                               {0.35f, 0.3f, 0.28f, 1},
                               {0.3f, 0.4f, 0.6f, 1}};
constexpr Color kHair[] = {{0.12f, 0.08f, 0.05f, 1}, {0.35f, 0.2f, 0.1f, 1}, {0.85f, 0.7f, 0.35f, 1},
                           {0.6f, 0.25f, 0.1f, 1},   {0.8f, 0.8f, 0.8f, 1},  {0.05f, 0.05f, 0.05f, 1}};
constexpr Color kShoes[] = {{0.1f, 0.1f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.4f, 0.25f, 0.12f, 1}};
// The crowd's thin bodies are not cut along the clothes' edges: only the belt's band reads on them.
constexpr Pattern kPatterns[] = {Pattern::Plain, Pattern::Plain, Pattern::Belt};
enum class Hair { Cropped, Long, Bald, Cap, Beanie };
constexpr Hair kHairs[] = {Hair::Cropped, Hair::Cropped, Hair::Long, Hair::Bald, Hair::Cap, Hair::Beanie};

Look lookFor(std::uint32_t seed) {
  Look look{};
  look.name = "Spectator";
  look.skin = pick(kSkins, seed * 5 + 1);
  look.shirt = pick(kShirts, seed * 5 + 2);
  look.trousers = pick(kTrousers, seed * 5 + 3);
  look.hair = pick(kHair, seed * 5 + 4);
  look.shoes = pick(kShoes, seed * 7 + 5);
  look.accent = pick(kShirts, seed * 11 + 6);
  look.pattern = pick(kPatterns, seed * 13 + 7);
  look.proportions = {0.92f + 0.16f * sceneryUnit(seed * 17), 0.85f + 0.45f * sceneryUnit(seed * 19), 1.0f};
  return look;
}

Look refereeLook() {
  Look look{};
  look.name = "Referee";
  look.skin = kSkins[1];
  look.shirt = {0.06f, 0.06f, 0.07f, 1};
  look.accent = {0.95f, 0.95f, 0.95f, 1};
  look.pattern = Pattern::Belt;
  look.trousers = {0.08f, 0.08f, 0.09f, 1};
  look.hair = kHair[5];
  look.shoes = kShoes[1];
  look.proportions = {1.02f, 1.05f, 1.0f};
  return look;
}

// The crowd's bodies carry their hair painted on the skull (slot 7): a cap or a beanie is that
// paint in the accent colour, a bald head the skin's.
Look withHair(Look look, Hair hair) {
  if (hair == Hair::Bald) look.hair = look.skin;
  if (hair == Hair::Cap || hair == Hair::Beanie) look.hair = look.accent;
  return look;
}

// A face the size of a few pixels: eyes, a mouth, a cap's brim or long hair down the back, all
// boxes, on the skull the fighters' model has (radius 0.1265 m at the bone's height), in
// head-radius units.
void dressHead(engine::Scene& scene, const Humanoid& body, const Look& look, Hair hair) {
  const float r = 0.1265f * look.proportions.height;
  engine::GameObject& face = scene.createObject("Face", &body.bone(HumanBone::Head)->gameObject());
  face.transform().setLocalPosition({0, 0.1f * look.proportions.height, 0});
  auto& shapes = face.addComponent<engine::ShapeRenderer>();
  auto add = [&](Vec3 at, Vec3 size, Color color) {
    shapes.add({engine::ShapeKind::Box, at * r, size * r, engine::Quat::identity(), color});
  };
  for (float x : {-0.33f, 0.33f}) {
    add({x, 0.12f, 0.86f}, {0.3f, 0.34f, 0.2f}, {0.97f, 0.97f, 0.95f, 1});
    add({x * 0.94f, 0.1f, 0.95f}, {0.15f, 0.2f, 0.08f}, {0.06f, 0.05f, 0.08f, 1});
  }
  add({0, -0.42f, 0.9f}, {0.36f, 0.1f, 0.1f}, {0.45f, 0.08f, 0.1f, 1});
  if (hair == Hair::Cap) add({0, 0.45f, 1.0f}, {1.5f, 0.1f, 0.8f}, look.hair);
  if (hair == Hair::Long) add({0, -0.35f, -0.6f}, {1.7f, 1.5f, 0.7f}, look.hair);
}

constexpr HumanBone kMoved[presentation::Crowd::kParts] = {
    HumanBone::Hips,         HumanBone::Spine,        HumanBone::Chest,         HumanBone::Head,
    HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::RightUpperArm, HumanBone::RightLowerArm};

presentation::Crowd::Spectator stand(engine::Scene& scene, engine::GameObject& group, const Look& look,
                                     Hair hair, Vec3 at, std::uint32_t seed) {
  const Look dressed = withHair(look, hair);
  const Humanoid body = buildSkeleton(scene, std::string(look.name), &group, look.proportions);
  dressBody(body, dressed, BodyDetail::Crowd);
  body.root->getComponent<engine::SkinnedMeshRenderer>()->crowd = true;
  dressHead(scene, body, dressed, hair);
  // Face the table's centre.
  body.root->transform().setLocalPosition(at);
  body.root->transform().setLocalEulerAngles({0, std::atan2(-at.x, -at.z) * engine::kRadToDeg, 0});
  // Standing on the floor, not floating over it: a soft patch under the feet, as the fighters have.
  auto& shadow = body.root->addComponent<engine::ContactShadow>();
  shadow.halfWidth = shadow.halfDepth = 0.08f;
  shadow.softness = 0.25f;
  shadow.darkness = 0.35f;
  presentation::Crowd::Spectator s;
  for (int i = 0; i < presentation::Crowd::kParts; ++i) s.bones[i] = body.bone(kMoved[i]);
  s.hipsRest = s.bones[presentation::Crowd::kHips]->localPosition();
  s.phase = 10.0f * sceneryUnit(seed * 23);
  s.zeal = 0.7f + 0.6f * sceneryUnit(seed * 29);
  return s;
}

}  // namespace

void buildCrowd(engine::Scene& scene, engine::GameObject& parent, const CrowdLayout& layout,
                GamePlay_Script& match, engine::GameObject& props) {
  engine::GameObject& group = scene.createObject("Crowd", &parent);
  auto& crowd = group.addComponent<presentation::Crowd>();
  crowd.match = &match;
  crowd.spectators = &group;
  crowd.props = &props;
  std::uint32_t seed = 1;
  for (const CrowdRow& row : layout.rows) {
    for (int i = 0; i < row.count; ++i, ++seed) {
      const float t = row.count > 1 ? static_cast<float>(i) / static_cast<float>(row.count - 1) : 0.5f;
      // A little out of line, so a row reads as people and not as a fence.
      const float a = (row.fromDegrees + (row.toDegrees - row.fromDegrees) * t) * engine::kDegToRad +
                      0.05f * (sceneryUnit(seed * 31) - 0.5f);
      const float r = row.radius + 0.25f * (sceneryUnit(seed * 37) - 0.5f);
      crowd.crowd.push_back(stand(scene, group, lookFor(seed), pick(kHairs, seed * 41),
                                  {r * std::sin(a), row.height, r * std::cos(a)}, seed));
    }
  }
  crowd.crowd.push_back(stand(scene, group, refereeLook(), Hair::Cap, layout.referee, 0));
}

}  // namespace scenes
