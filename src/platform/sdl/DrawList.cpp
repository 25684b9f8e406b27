#include "platform/sdl/DrawList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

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
  if (shape.kind != engine::ShapeKind::Capsule) {
    const MeshKind mesh = shape.kind == engine::ShapeKind::Box ? MeshKind::Box : MeshKind::Sphere;
    out.push_back({mesh, centre * Mat4::rotation(shape.rotation) * Mat4::scaling(shape.size), shape.color});
    return;
  }
  const Vec3 s = shape.size;
  const float radius = std::max(s.x, s.z) / 2.0f;
  const float body = std::max(s.y - 2.0f * radius, 0.0f);
  const Mat4 along = centre * Mat4::rotation(shape.rotation);
  if (body > 0.0f) out.push_back({MeshKind::Tube, along * Mat4::scaling({s.x, body, s.z}), shape.color});
  // The domes face outwards: the lower one is the upper one turned over about x.
  const Mat4 ends = Mat4::scaling({s.x, 2.0f * radius, s.z});
  Mat4 turnOver;
  turnOver.at(1, 1) = -1.0f;
  turnOver.at(2, 2) = -1.0f;
  out.push_back({MeshKind::Dome, along * Mat4::translation({0.0f, body / 2.0f, 0.0f}) * ends, shape.color});
  out.push_back(
      {MeshKind::Dome, along * Mat4::translation({0.0f, -body / 2.0f, 0.0f}) * turnOver * ends, shape.color});
}

void collectSolids(const engine::Scene& scene, std::vector<SolidDraw>& out) {
  forEachActive(scene, [&out](const engine::GameObject& object) {
    const auto* painted = object.getComponent<engine::ShapeRenderer>();
    if (!painted) return;
    const Mat4 model = objectModel(object.transform());
    for (const engine::Shape& shape : painted->shapes) appendShape(model, shape, out);
  });
}

void collectLights(const engine::Scene& scene, std::size_t limit, std::vector<LightDraw>& out) {
  forEachActive(scene, [&out, limit](const engine::GameObject& object) {
    const auto* light = object.getComponent<engine::Light>();
    if (out.size() >= limit || !light || !light->enabled()) return;
    const Color c = light->color;
    const engine::Transform& t = object.transform();
    out.push_back({light->kind == engine::LightKind::Directional, t.position(),
                   t.rotation() * Vec3::forward(), Vec3{c.r, c.g, c.b} * light->intensity, light->range});
  });
  if (out.empty() && limit > 0) {
    out.push_back({true, {}, engine::normalized(Vec3{-0.3f, -1.0f, 0.5f}), Vec3::one() * 0.9f, 0.0f});
  }
}

}  // namespace platform::sdl
