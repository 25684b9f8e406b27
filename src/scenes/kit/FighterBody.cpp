#include "scenes/kit/FighterBody.h"

#include <stdexcept>
#include <string>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/SkinnedMeshRenderer.h"
#include "scenes/kit/Assets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::HumanBone;
using engine::Vec3;

// The model's palette slots, as tools/assets/make_fighters.py paints them: the plain pieces (the
// hair only on the crowd's bodies), then the shirt's faces at kShirt plus a bit for each pattern
// that would cover them.
enum Slot { kSkin, kShirtShade, kTrousers, kTrousersShade, kShoes, kSole, kBelt, kHair, kShirt };
// The bit of each pattern, by Pattern; the belt has a slot of its own.
constexpr int kCovers[] = {0, 1, 2, 0, 4, 8, 16};
static_assert(std::size(kCovers) == static_cast<std::size_t>(Pattern::Count));
constexpr int kCoverCombinations = 32;
static_assert(kShirt + kCoverCombinations <= static_cast<int>(engine::SkinnedModel::kSlots));

struct BuildClass {
  float upTo;  // the widest build the class dresses
  std::string_view model;
  std::string_view farModel;    // the same body with about half the triangles, for a small fighter
  std::string_view crowdModel;  // the same body, far thinner
  float build;                  // the build its mesh is made at
};
constexpr BuildClass kClasses[] = {
    {0.92f, "models/fighter_slim.glb", "models/fighter_slim_far.glb", "models/crowd_slim.glb", 0.9f},
    {1.12f, "models/fighter_average.glb", "models/fighter_average_far.glb", "models/crowd_average.glb", 1.0f},
    {1e9f, "models/fighter_heavy.glb", "models/fighter_heavy_far.glb", "models/crowd_heavy.glb", 1.2f},
};

const BuildClass& classFor(float build) {
  for (const BuildClass& c : kClasses) {
    if (build <= c.upTo) return c;
  }
  return kClasses[std::size(kClasses) - 1];
}

// Collar and cuffs a shade darker than the shirt, hems than the trousers; the outfit's pattern in
// the accent colour wherever it covers the shirt.
std::array<Color, engine::SkinnedModel::kSlots> palette(const Look& look) {
  std::array<Color, engine::SkinnedModel::kSlots> p{};
  p[kSkin] = look.skin;
  p[kShirtShade] = shaded(look.shirt, 0.78f);
  p[kTrousers] = look.trousers;
  p[kTrousersShade] = shaded(look.trousers, 0.72f);
  p[kShoes] = look.shoes;
  p[kSole] = shaded(look.shoes, 0.45f);
  p[kBelt] = look.pattern == Pattern::Belt ? look.accent : shaded(look.trousers, 0.7f);
  p[kHair] = look.hair;
  const int pattern = kCovers[static_cast<int>(look.pattern)];
  for (int covers = 0; covers < kCoverCombinations; ++covers)
    p[static_cast<std::size_t>(kShirt + covers)] = (covers & pattern) ? look.accent : look.shirt;
  return p;
}

// How the look stretches the model's rest body about each joint: along a bone by the height,
// across it by the build (the model's own build taken out), the skull by its size alone; the same
// rule HumanoidKit sizes the colliders by.
Vec3 jointScale(HumanBone bone, const Proportions& p, float width) {
  if (bone == HumanBone::Head) return Vec3::one() * (p.height * p.headSize);
  return isArmBone(bone) ? Vec3{p.height, width, width} : Vec3{width, p.height, width};
}

// The far model is posed by the full one's joints: the same names in the same order, resting where
// they rest.
void checkSameJoints(const engine::SkinnedModel& far, const engine::SkinnedModel& full) {
  bool same = far.joints == full.joints && far.restJoints.size() == full.restJoints.size();
  for (std::size_t j = 0; same && j < far.restJoints.size(); ++j)
    same = engine::length(far.restJoints[j] - full.restJoints[j]) < 1e-3f;
  if (!same) {
    throw std::runtime_error("CHARACTERS: " + far.source + ": its joints are not those of " + full.source +
                             " (the same names in the same order, resting in the same places)");
  }
}

}  // namespace

std::string_view bodyModel(float build) { return classFor(build).model; }

void dressBody(const Humanoid& body, const Look& look, BodyDetail detail) {
  const BuildClass& kind = classFor(look.proportions.build);
  auto& skin = body.root->addComponent<engine::SkinnedMeshRenderer>();
  skin.model = engine::ModelAssets::shared().load(
      assetPath(detail == BodyDetail::Crowd ? kind.crowdModel : kind.model));
  if (detail != BodyDetail::Crowd) {
    skin.farModel = engine::ModelAssets::shared().load(assetPath(kind.farModel));
    checkSameJoints(*skin.farModel, *skin.model);
  }
  const float width = look.proportions.build / kind.build;
  for (const std::string& name : skin.model->joints) {
    const auto bone = engine::boneFromName(name);
    if (!bone) {
      throw std::runtime_error("CHARACTERS: " + skin.model->source + ": joint \"" + name +
                               "\" is no bone of the humanoid");
    }
    skin.joints.push_back({body.bone(*bone), jointScale(*bone, look.proportions, width)});
  }
  skin.palette = palette(look);
  skin.reach = 1.3f * look.proportions.height;
}

}  // namespace scenes
