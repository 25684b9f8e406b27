#include "presentation/FighterFace.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Time.h"

namespace presentation {
namespace {

constexpr float kBlinkLength = 0.12f;  // seconds shut
constexpr float kWinceLength = 0.35f;  // eyes squeezed after a slap
constexpr float kSnapDegrees = 34.0f;  // first throw of the head, then a damped wobble back
constexpr float kSnapDamping = 5.5f;
constexpr float kSnapWobble = 13.0f;  // radians per second
// The struck cheek gives: the skull flattens across and bulges front to back, then jiggles back.
constexpr float kSquash = 0.16f;  // of the head's width at the deepest
constexpr float kSquashDamping = 16.0f;
constexpr float kSquashWobble = 34.0f;  // radians per second
constexpr float kHeatPerSlap = 0.4f;
constexpr float kHeatFadeSeconds = 40.0f;  // a fully red cheek is pale again after this long
constexpr engine::Color kSlapRed{0.92f, 0.12f, 0.14f, 1.0f};

engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

}  // namespace

void FighterFace::start() {
  features_.assign(renderer->shapes.begin(), renderer->shapes.begin() + featureCount);
  if (body) headScale_ = body->joints.at(static_cast<std::size_t>(headJoint)).scale;
  untilBlink_ = nextBlinkGap();
  // Read only: where the window's camera stands, to leave out a face that looks away from it.
  viewer_ = gameObject().scene().find("Main Camera");
}

// Our own small generator: the game's seeded draws must not see the face.
float FighterFace::nextBlinkGap() {
  blinkSeed = blinkSeed * 1664525u + 1013904223u;
  return 1.6f + 3.2f * static_cast<float>(blinkSeed >> 8) / static_cast<float>(1u << 24);
}

void FighterFace::update() {
  const float dt = engine::Time::deltaTime();
  // The slap lands when the fighter's reaction starts; a knocked-out opponent just goes limp.
  const bool hit =
      !animator->enabled() || animator->isInState("TakingSlap") || animator->isInState("KnockOut");
  if (hit && !wasHit_) slapped();
  wasHit_ = hit;

  untilBlink_ -= dt;
  if (untilBlink_ <= 0.0f) {
    closedFor_ = std::max(closedFor_, kBlinkLength);
    untilBlink_ = nextBlinkGap();
  }
  closedFor_ = std::max(0.0f, closedFor_ - dt);

  float yaw = 0.0f;
  if (sinceSlap_ >= 0.0f) {
    sinceSlap_ += dt;
    const float envelope = std::exp(-kSnapDamping * sinceSlap_);
    yaw = turnSign * kSnapDegrees * envelope * std::cos(kSnapWobble * sinceSlap_);
    if (envelope < 0.01f) sinceSlap_ = -1.0f;
  }
  transform().setLocalRotation(engine::Quat::euler({yaw * 0.25f, yaw, -yaw * 0.35f}));
  squash();

  heat_ = std::max(0.0f, heat_ - dt / kHeatFadeSeconds);
  paint();
}

bool FighterFace::facesAway() const {
  if (!viewer_) return false;
  const engine::Vec3 toViewer = viewer_->transform().position() - transform().position();
  const engine::Vec3 ahead = transform().rotation() * engine::Vec3::forward();
  return engine::dot(ahead, toViewer) < -0.3f * engine::length(toViewer);
}

void FighterFace::paint() {
  std::copy(features_.begin(), features_.end(), renderer->shapes.begin());
  auto shape = [this](int index) -> engine::Shape& {
    return renderer->shapes[static_cast<std::size_t>(index)];
  };
  if (closedFor_ > 0.0f) {
    // Shut, the white flattens to a lid line and the pupil hides behind it.
    for (int white : eyeShapes) {
      shape(white).size.y *= 0.12f;
      shape(white + 1).size = {shape(white + 1).size.x, shape(white + 1).size.y * 0.05f, 0.001f};
    }
  }
  // A cold cheek is the skin itself: a speck of a box inside the skull, which shows no bump and
  // costs a ball's vertices only while it glows.
  if (heat_ > 0.02f) {
    const engine::Color red = mix(skin, kSlapRed, std::min(1.0f, heat_) * 0.85f);
    for (int cheek : cheekShapes) {
      shape(cheek).kind = engine::ShapeKind::Sphere;
      shape(cheek).size = cheekSize;
      shape(cheek).color = red;
    }
  }
  // From behind only the hair shows: the features cost their vertices only where they are seen.
  if (facesAway()) {
    for (int i = 0; i < featureCount; ++i) {
      shape(i).kind = engine::ShapeKind::Box;
      shape(i).size = engine::Vec3{};
    }
  }
}

// The features and the skinned skull give together, so the eyes stay on the face.
void FighterFace::squash() {
  float by = 0.0f;
  if (sinceSlap_ >= 0.0f) {
    by = kSquash * std::exp(-kSquashDamping * sinceSlap_) * std::cos(kSquashWobble * sinceSlap_);
  }
  const engine::Vec3 stretch{1.0f - by, 1.0f + by * 0.15f, 1.0f + by * 0.4f};
  transform().setLocalScale(stretch);
  if (body) {
    body->joints[static_cast<std::size_t>(headJoint)].scale = {
        headScale_.x * stretch.x, headScale_.y * stretch.y, headScale_.z * stretch.z};
  }
}

void FighterFace::slapped() {
  sinceSlap_ = 0.0f;
  heat_ = std::min(1.0f, heat_ + kHeatPerSlap);
  closedFor_ = std::max(closedFor_, kWinceLength);
}

void FighterFace::describe(engine::TypeBuilder<FighterFace>& type) {
  type.field("animator", &FighterFace::animator);
}

}  // namespace presentation
