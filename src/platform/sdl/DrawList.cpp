#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/ContactShadow.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/SkinnedMeshRenderer.h"

namespace platform::sdl {
namespace {

using engine::Color;
using engine::Vec3;

Mat4 objectModel(const engine::Transform& t) {
  return Mat4::place(t.position(), t.rotation(), t.lossyScale());
}

// Depth first in scene order, skipping whole hidden subtrees (the benched fighters).
template <class Visit>
void visitActive(const engine::GameObject& object, const Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const engine::Transform* child : object.transform().children())
    visitActive(child->gameObject(), visit);
}

template <class Visit>
void forEachActive(const engine::Scene& scene, const Visit& visit) {
  for (const engine::GameObject* root : scene.roots()) visitActive(*root, visit);
}

}  // namespace

void appendShape(const Mat4& objectModel, const engine::Shape& shape, std::vector<SolidDraw>& out) {
  const Mat4 centre = objectModel * Mat4::translation(shape.offset);
  const Vec3 middle = centre.column(3);
  if (shape.kind != engine::ShapeKind::Capsule) {
    const MeshKind mesh = shape.kind == engine::ShapeKind::Box ? MeshKind::Box : MeshKind::Sphere;
    out.push_back(
        {mesh, centre * Mat4::rotation(shape.rotation) * Mat4::scaling(shape.size), shape.color, middle});
    return;
  }
  const Vec3 s = shape.size;
  const float radius = std::max(s.x, s.z) / 2.0f;
  const float body = std::max(s.y - 2.0f * radius, 0.0f);
  const Mat4 along = centre * Mat4::rotation(shape.rotation);
  if (body > 0.0f)
    out.push_back({MeshKind::Tube, along * Mat4::scaling({s.x, body, s.z}), shape.color, middle});
  // The domes face outwards: the lower one is the upper one turned over about x.
  const Mat4 ends = Mat4::scaling({s.x, 2.0f * radius, s.z});
  Mat4 turnOver;
  turnOver.at(1, 1) = -1.0f;
  turnOver.at(2, 2) = -1.0f;
  out.push_back(
      {MeshKind::Dome, along * Mat4::translation({0.0f, body / 2.0f, 0.0f}) * ends, shape.color, middle});
  out.push_back({MeshKind::Dome, along * Mat4::translation({0.0f, -body / 2.0f, 0.0f}) * turnOver * ends,
                 shape.color, middle});
}

void collectSolids(const engine::Scene& scene, std::vector<SolidDraw>& out) {
  forEachActive(scene, [&out](const engine::GameObject& object) {
    const auto* painted = object.getComponent<engine::ShapeRenderer>();
    if (!painted) return;
    const Mat4 model = objectModel(object.transform());
    for (const engine::Shape& shape : painted->shapes) appendShape(model, shape, out);
  });
}

void collectSkins(const engine::Scene& scene, std::vector<SkinDraw>& out) {
  out.clear();
  forEachActive(scene, [&out](const engine::GameObject& object) {
    const auto* skin = object.getComponent<engine::SkinnedMeshRenderer>();
    if (!skin || !skin->model) return;
    const engine::SkinnedModel& model = *skin->model;
    SkinDraw& draw = out.emplace_back();
    draw.model = skin->model;
    draw.farModel = skin->farModel;
    draw.palette = skin->palette;
    for (std::size_t j = 0; j < model.joints.size() && j < skin->joints.size(); ++j) {
      const engine::JointBinding& binding = skin->joints[j];
      if (!binding.bone) continue;
      // About the joint as it stood at rest: stretched to the fighter, then turned and moved with
      // its bone.
      draw.joints[j] =
          objectModel(*binding.bone) * Mat4::scaling(binding.scale) * Mat4::translation(-model.restJoints[j]);
    }
    const engine::Transform* first = skin->joints.empty() ? nullptr : skin->joints.front().bone;
    draw.centre = (first ? *first : object.transform()).position();
    draw.radius = skin->reach;
    draw.crowd = skin->crowd;
  });
}

const std::shared_ptr<const engine::SkinnedModel>& modelForSize(const SkinDraw& skin, float pixels) {
  return skin.farModel && pixels < kFarModelPixels ? skin.farModel : skin.model;
}

float pointLightReach(float distance, float range) {
  const float x = distance / std::max(range, 0.001f);
  if (x >= 1.0f) return 0.0f;
  const float t = std::clamp((x - 0.75f) / 0.25f, 0.0f, 1.0f);
  return std::max(1.0f - x, 0.25f) * (1.0f - t * t * (3.0f - 2.0f * t));
}

float pointLightStrength(float intensityTimesReach) {
  const float s = intensityTimesReach;
  if (s <= kLightKnee) return s;
  // A rational ease rather than an exponential: as smooth, and cheaper for the vertex shader.
  const float room = kLightCeiling - kLightKnee;
  return kLightCeiling - room * room / (s - kLightKnee + room);
}

namespace {

// Where the view mostly is: its eye, and what it looks at near and far along its axis.
constexpr float kViewProbes[] = {0.0f, 4.0f, 10.0f};

float brightest(const LightDraw& l) { return std::max({l.color.x, l.color.y, l.color.z}); }

// Bigger matters more: how strongly it lights the view where it reaches it, and else how far it
// falls short (negative).
float importance(const LightDraw& l, Vec3 eye, Vec3 forward) {
  float best = -1e30f;
  for (float along : kViewProbes) {
    const float d = engine::length(eye + forward * along - l.position);
    const float reach = pointLightReach(d, l.range);
    best =
        std::max(best, reach > 0.0f ? pointLightStrength(l.intensity * reach) * brightest(l) : l.range - d);
  }
  return best;
}

}  // namespace

void chooseLights(std::vector<LightDraw>& lights, Vec3 eye, Vec3 forward, std::size_t limit) {
  // A point light whose whole reach lies behind the eye lights nothing the view can see.
  std::erase_if(lights, [eye, forward](const LightDraw& l) {
    return l.intensity <= 0.0f || brightest(l) <= 0.0f ||
           (!l.directional && engine::dot(l.position - eye, forward) < -l.range);
  });
  const auto rank = [eye, forward](const LightDraw& l) {
    return l.directional ? 1e30f : importance(l, eye, forward);
  };
  // Insertion sort: stable, and no allocation on the frame path; a scene has tens of lights at most
  // (a duel gathers six sparks a slap).
  for (std::size_t i = 1; i < lights.size(); ++i) {
    const LightDraw moving = lights[i];
    const float key = rank(moving);
    std::size_t j = i;
    for (; j > 0 && rank(lights[j - 1]) < key; --j) lights[j] = lights[j - 1];
    lights[j] = moving;
  }
  if (lights.size() > limit) lights.resize(limit);
}

void collectShadows(const engine::Scene& scene, std::vector<ShadowDraw>& out) {
  out.clear();
  forEachActive(scene, [&out](const engine::GameObject& object) {
    const auto* shadow = object.getComponent<engine::ContactShadow>();
    if (!shadow || !shadow->enabled()) return;
    const engine::Transform& t = object.transform();
    Vec3 centre = t.position() - Vec3{0.0f, shadow->below, 0.0f};
    if (shadow->follow) {
      const Vec3 above = shadow->follow->position();
      centre = {above.x, centre.y, above.z};
    }
    // The turn of the object's own forward about the vertical.
    const Vec3 ahead = t.rotation() * Vec3::forward();
    out.push_back({centre, std::atan2(ahead.x, ahead.z), shadow->halfWidth, shadow->halfDepth,
                   shadow->softness, shadow->darkness});
  });
}

void collectLights(const engine::Scene& scene, Vec3 eye, Vec3 forward, std::size_t limit,
                   std::vector<LightDraw>& out) {
  out.clear();
  bool anyLight = false;
  forEachActive(scene, [&out, &anyLight](const engine::GameObject& object) {
    const auto* light = object.getComponent<engine::Light>();
    if (!light || !light->enabled()) return;
    anyLight = true;
    const Color c = light->color;
    const engine::Transform& t = object.transform();
    out.push_back({light->kind == engine::LightKind::Directional, t.position(),
                   t.rotation() * Vec3::forward(), Vec3{c.r, c.g, c.b}, light->intensity, light->range});
  });
  chooseLights(out, eye, forward, limit);
  // A scene whose lights are all dark for the moment (a beacon between flashes) stays dark.
  if (!anyLight && limit > 0) {
    out.push_back({true, {}, engine::normalized(Vec3{-0.3f, -1.0f, 0.5f}), Vec3::one(), 0.9f, 0.0f});
  }
}

}  // namespace platform::sdl
