#include "scenes/FighterFace.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"

namespace scenes {
namespace {

constexpr float kBlinkLength = 0.12f;  // seconds shut
constexpr float kWinceLength = 0.35f;  // eyes squeezed after a slap
constexpr float kSnapDegrees = 34.0f;  // first throw of the head, then a damped wobble back
constexpr float kSnapDamping = 5.5f;
constexpr float kSnapWobble = 13.0f;  // radians per second
constexpr float kHeatPerSlap = 0.4f;
constexpr float kHeatFadeSeconds = 40.0f;  // a fully red cheek is pale again after this long
constexpr engine::Color kSlapRed{0.92f, 0.12f, 0.14f, 1.0f};

engine::Color mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

}  // namespace

void FighterFace::start() {
  for (int i = 0; i < 2; ++i) {
    eyeSize_[i] = renderer->shapes[static_cast<std::size_t>(eyeShapes[i])].size;
    pupilSize_[i] = renderer->shapes[static_cast<std::size_t>(eyeShapes[i] + 1)].size;
    cheekSize_[i] = renderer->shapes[static_cast<std::size_t>(cheekShapes[i])].size;
  }
  untilBlink_ = nextBlinkGap();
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
  showEyes(closedFor_ <= 0.0f);

  float yaw = 0.0f;
  if (sinceSlap_ >= 0.0f) {
    sinceSlap_ += dt;
    const float envelope = std::exp(-kSnapDamping * sinceSlap_);
    yaw = turnSign * kSnapDegrees * envelope * std::cos(kSnapWobble * sinceSlap_);
    if (envelope < 0.01f) sinceSlap_ = -1.0f;
  }
  transform().setLocalRotation(engine::Quat::euler({yaw * 0.25f, yaw, -yaw * 0.35f}));

  heat_ = std::max(0.0f, heat_ - dt / kHeatFadeSeconds);
  const engine::Color cheek = mix(skin, kSlapRed, std::min(1.0f, heat_) * 0.85f);
  // A cold cheek is the skin itself: kept flat inside the skull so it shows no bump.
  const bool flushed = heat_ > 0.02f;
  for (int i = 0; i < 2; ++i) {
    auto& shape = renderer->shapes[static_cast<std::size_t>(cheekShapes[i])];
    shape.color = cheek;
    shape.size = flushed ? cheekSize_[i] : cheekSize_[i] * 0.05f;
  }
}

void FighterFace::slapped() {
  sinceSlap_ = 0.0f;
  heat_ = std::min(1.0f, heat_ + kHeatPerSlap);
  closedFor_ = std::max(closedFor_, kWinceLength);
}

void FighterFace::showEyes(bool open) {
  if (open == eyesOpen_) return;
  eyesOpen_ = open;
  for (int i = 0; i < 2; ++i) {
    auto& white = renderer->shapes[static_cast<std::size_t>(eyeShapes[i])];
    auto& pupil = renderer->shapes[static_cast<std::size_t>(eyeShapes[i] + 1)];
    // Shut, the white flattens to a lid line and the pupil hides behind it.
    white.size = open ? eyeSize_[i] : engine::Vec3{eyeSize_[i].x, eyeSize_[i].y * 0.12f, eyeSize_[i].z};
    pupil.size = open ? pupilSize_[i] : engine::Vec3{pupilSize_[i].x, pupilSize_[i].y * 0.05f, 0.001f};
  }
}

void FighterFace::describe(engine::TypeBuilder<FighterFace>& type) {
  type.field("animator", &FighterFace::animator);
}

}  // namespace scenes
