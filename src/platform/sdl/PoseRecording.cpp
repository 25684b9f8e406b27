#include "platform/sdl/PoseRecording.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace platform::sdl {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

engine::Color lerp(engine::Color a, engine::Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

bool sameShape(const SolidDraw& a, const SolidDraw& b) {
  return a.mesh == b.mesh &&
         engine::length(a.model.column(3) - b.model.column(3)) <= PoseRecording::kSameShapeMetres;
}

bool sameBody(const SkinDraw& a, const SkinDraw& b) {
  return a.model == b.model && engine::length(a.centre - b.centre) <= PoseRecording::kSameShapeMetres;
}

}  // namespace

Mat4 between(const Mat4& a, const Mat4& b, float t) {
  Mat4 out;
  for (int i = 0; i < 16; ++i) out.m[i] = lerp(a.m[i], b.m[i], t);
  // Blending two turned axes straight shortens them; each is brought back to its own length.
  for (int c = 0; c < 3; ++c) {
    const float length = engine::length(out.column(c));
    if (length < 1e-6f) continue;
    const float wanted = lerp(engine::length(a.column(c)), engine::length(b.column(c)), t);
    for (int r = 0; r < 3; ++r) out.at(r, c) *= wanted / length;
  }
  return out;
}

void PoseRecording::clear() {
  first_ = 0;
  count_ = 0;
}

double PoseRecording::earliest() const { return count_ ? at(0).time : 0.0; }
double PoseRecording::latest() const { return count_ ? at(count_ - 1).time : 0.0; }

void PoseRecording::record(double time, std::span<const SolidDraw> solids, std::span<const SkinDraw> skins,
                           std::span<const LightDraw> lights, engine::Color sky,
                           std::span<const ShadowDraw> shadows) {
  if (count_ && time < latest()) clear();
  Frame* slot = nullptr;
  if (count_ && time == latest()) {
    slot = &frames_[(first_ + count_ - 1) % kFrames];
  } else if (count_ < kFrames) {
    slot = &frames_[(first_ + count_++) % kFrames];
  } else {
    slot = &frames_[first_];  // the oldest goes
    first_ = (first_ + 1) % kFrames;
  }
  slot->time = time;
  slot->solids.assign(solids.begin(), solids.end());
  slot->skins.assign(skins.begin(), skins.end());
  slot->lights.assign(lights.begin(), lights.end());
  slot->shadows.assign(shadows.begin(), shadows.end());
  slot->sky = sky;
}

void PoseRecording::sample(double time, PosedPicture& out) const {
  out.solids.clear();
  out.skins.clear();
  out.lights.clear();
  out.shadows.clear();
  if (!count_) return;
  // The first frame after `time`; the one before it is the other side.
  std::size_t after = 0;
  while (after < count_ && at(after).time <= time) ++after;
  const Frame& a = at(after == 0 ? 0 : after - 1);
  const Frame& b = at(std::min(after, count_ - 1));
  const double span = b.time - a.time;
  const float t = span > 0.0 ? static_cast<float>(std::clamp((time - a.time) / span, 0.0, 1.0)) : 0.0f;
  const Frame& nearer = t < 0.5f ? a : b;
  const Frame& other = t < 0.5f ? b : a;
  out.solids.assign(nearer.solids.begin(), nearer.solids.end());
  for (std::size_t i = 0; i < out.solids.size() && i < other.solids.size(); ++i) {
    if (!sameShape(nearer.solids[i], other.solids[i])) continue;
    const SolidDraw& from = t < 0.5f ? nearer.solids[i] : other.solids[i];
    const SolidDraw& to = t < 0.5f ? other.solids[i] : nearer.solids[i];
    out.solids[i].model = between(from.model, to.model, t);
    out.solids[i].color = lerp(from.color, to.color, t);
    out.solids[i].shapeCentre = engine::lerp(from.shapeCentre, to.shapeCentre, t);
  }
  out.skins.assign(nearer.skins.begin(), nearer.skins.end());
  for (std::size_t i = 0; i < out.skins.size() && i < other.skins.size(); ++i) {
    if (!sameBody(nearer.skins[i], other.skins[i])) continue;
    const SkinDraw& from = t < 0.5f ? nearer.skins[i] : other.skins[i];
    const SkinDraw& to = t < 0.5f ? other.skins[i] : nearer.skins[i];
    for (std::size_t j = 0; j < from.model->joints.size(); ++j)
      out.skins[i].joints[j] = between(from.joints[j], to.joints[j], t);
    out.skins[i].centre = engine::lerp(from.centre, to.centre, t);
    for (std::size_t k = 0; k < out.skins[i].palette.size(); ++k)
      out.skins[i].palette[k] = lerp(from.palette[k], to.palette[k], t);
  }
  out.lights.assign(nearer.lights.begin(), nearer.lights.end());
  out.shadows.assign(nearer.shadows.begin(), nearer.shadows.end());
  out.sky = nearer.sky;
}

void poseScene(const engine::Scene& scene, engine::Vec3 eye, engine::Vec3 forward, std::size_t lights,
               PosedPicture& out) {
  out.solids.clear();
  collectSolids(scene, out.solids);
  collectSkins(scene, out.skins);
  collectLights(scene, eye, forward, lights, out.lights);
  collectShadows(scene, out.shadows);
  out.sky = scene.sky;
}

}  // namespace platform::sdl
