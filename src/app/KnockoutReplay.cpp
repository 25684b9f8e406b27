#include "app/KnockoutReplay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "platform/sdl/DrawList.h"

namespace app {
namespace {

// The screen's frame, as the widgets are laid out in it.
float frameWidth() { return engine::screenShape().referenceWidth(); }
float frameHeight() { return engine::screenShape().referenceHeight(); }

using engine::Vec3;
using platform::sdl::UiItem;

constexpr std::size_t kKeptLights = 8;  // the renderer's most; it chooses again for the replay's eye

// The replay's camera: how far from the face it stands, how far below it, and how far it turns.
constexpr float kCameraMetres = 2.9f;
constexpr float kCameraBelowFace = 0.38f;
constexpr float kTurnDegrees = 16.0f;
constexpr float kFovY = 44.0f;

constexpr float kBar = 92.0f;  // the black bars above and below

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void KnockoutReplay::afterSteps(const engine::Scene* scene, double gameTime, double now) {
  const platform::ReplayCue::Requests posted = platform::replayCue().take();
  if (posted.duelStarted) {
    state_ = State::Recording;
    duel_ = scene;
    decided_ = false;
    recording_.clear();
  }
  if (state_ == State::Idle || state_ == State::Done || state_ == State::Playing) return;
  if (!scene || scene != duel_) {
    // The duel's scene is gone without a word (the session opened another).
    state_ = State::Idle;
    recording_.clear();
    return;
  }
  if (posted.revived && (state_ == State::AfterHit || state_ == State::Waiting)) state_ = State::Recording;
  if (posted.knockedOut && state_ == State::Recording) {
    state_ = State::AfterHit;
    hitAt_ = gameTime;
    knockOut_ = posted.knockOut;
  }
  decided_ = decided_ || posted.decided;
  if (state_ == State::Recording || state_ == State::AfterHit) record(*scene, gameTime);
  if (state_ == State::AfterHit && gameTime >= hitAt_ + kAfterHit) state_ = State::Waiting;
  if (state_ != State::Waiting || !decided_) return;
  if (mayPlay_ && !platform::presentationSettings().reducedMotion && !recording_.empty()) {
    play(now);
  } else {
    state_ = State::Done;
  }
}

void KnockoutReplay::record(const engine::Scene& scene, double gameTime) {
  solids_.clear();
  platform::sdl::collectSolids(scene, solids_);
  platform::sdl::collectSkins(scene, skins_);
  const platform::sdl::CameraView view = platform::sdl::sceneCamera(scene);
  platform::sdl::collectLights(scene, view.eye, view.forward, kKeptLights, lights_);
  platform::sdl::collectShadows(scene, shadows_);
  recording_.record(gameTime, solids_, skins_, lights_, scene.sky, shadows_);
}

void KnockoutReplay::play(double now) {
  state_ = State::Playing;
  clipFrom_ = std::max(hitAt_ - kBeforeHit, recording_.earliest());
  clipTo_ = std::min(hitAt_ + kAfterHit, recording_.latest());
  playFrom_ = now;
}

bool KnockoutReplay::showing(double now) {
  if (state_ != State::Playing) return false;
  if (now - playFrom_ < wallSeconds()) return true;
  state_ = State::Done;
  return false;
}

void KnockoutReplay::skip() {
  if (state_ == State::Playing) state_ = State::Done;
}

bool KnockoutReplay::takes(const SDL_Event& event) {
  const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN ||
                     (event.type == SDL_KEYDOWN && event.key.keysym.sym != SDLK_F3);
  if (!press || state_ != State::Playing) return false;
  skip();
  return true;
}

double KnockoutReplay::shownAt(double now) const {
  return std::clamp(clipFrom_ + (now - playFrom_) * kSpeed, clipFrom_, clipTo_);
}

const platform::sdl::PosedPicture& KnockoutReplay::picture(double now) {
  recording_.sample(shownAt(now), picture_);
  return picture_;
}

platform::sdl::CameraView KnockoutReplay::camera(double now) const {
  const double length = clipTo_ - clipFrom_;
  const double through = length > 0.0 ? (shownAt(now) - clipFrom_) / length : 0.0;
  return cameraFor(knockOut_, static_cast<float>(through));
}

platform::sdl::CameraView KnockoutReplay::cameraFor(const platform::ReplayCue::KnockOut& k, float through) {
  // Square to the line between the fighters, on the side away from the duel's own view (which
  // looks from the player's right, +x): a second camera, plainly.
  Vec3 along = engine::normalized(flat(k.winner - k.loser));
  if (engine::length(along) < 0.5f) along = Vec3::forward();
  Vec3 side = engine::cross(along, Vec3::up());
  if (side.x > 0.0f) side = -side;
  // Aimed between the fighters, nearer the fallen one's face, a little below it.
  const Vec3 middle = (k.loser + k.winner) * 0.5f;
  Vec3 target = engine::lerp(middle, k.hit, 0.3f);
  target.y = k.hit.y - 0.12f;
  // A slow turn round the target, from beside the winner's side towards the loser's.
  const float turn = kTurnDegrees * (std::clamp(through, 0.0f, 1.0f) - 0.5f);
  const Vec3 out = engine::Quat::axisAngle(Vec3::up(), turn) * (side + along * 0.5f);
  const Vec3 eye = target + engine::normalized(flat(out)) * kCameraMetres - Vec3::up() * kCameraBelowFace;
  platform::sdl::CameraView view{eye, engine::normalized(target - eye)};
  view.fovY = kFovY;
  return view;
}

std::span<const UiItem> KnockoutReplay::marks(double now) {
  marks_.clear();
  const auto seconds = static_cast<float>(now - playFrom_);
  const float length = static_cast<float>(wallSeconds());
  const float through = length > 0.0f ? std::clamp(seconds / length, 0.0f, 1.0f) : 1.0f;
  static constexpr std::string_view kReplay = "REPLAY";
  static constexpr std::string_view kSlow = "x0.3";
  static constexpr std::string_view kSkip = "TAP TO SKIP";
  // The cut to the replay's camera comes with a flash, under the bars and the mark.
  if (seconds < kFlashSeconds) {
    const float fade = 1.0f - seconds / static_cast<float>(kFlashSeconds);
    marks_.push_back(
        {.rect = {0, 0, frameWidth(), frameHeight()}, .color = {1.0f, 1.0f, 1.0f, 0.85f * fade}});
  }
  const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
  marks_.push_back({.rect = {0, 0, frameWidth(), kBar}, .color = black});
  marks_.push_back({.rect = {0, frameHeight() - kBar, frameWidth(), kBar}, .color = black});
  // How far through the replay: a thin line along the bottom bar's top.
  marks_.push_back(
      {.rect = {0, frameHeight() - kBar, frameWidth() * through, 6}, .color = {1.0f, 0.78f, 0.2f, 0.95f}});
  // A recording light that blinks, then the word.
  const bool lit = std::fmod(seconds, 1.0f) < 0.6f;
  marks_.push_back(
      {.rect = {48, 30, 32, 32}, .color = {0.95f, 0.15f, 0.12f, lit ? 1.0f : 0.25f}, .radialFill = 1.0f});
  marks_.push_back({.kind = UiItem::Kind::Text,
                    .rect = {96, 14, 320, 64},
                    .color = engine::Color::white(),
                    .text = kReplay,
                    .fontSize = 52,
                    .align = engine::TextAlign::Left});
  marks_.push_back({.kind = UiItem::Kind::Text,
                    .rect = {330, 22, 160, 50},
                    .color = {1.0f, 0.78f, 0.2f, 1.0f},
                    .text = kSlow,
                    .fontSize = 36,
                    .align = engine::TextAlign::Left});
  marks_.push_back({.kind = UiItem::Kind::Text,
                    .rect = {frameWidth() - 460, frameHeight() - kBar + 18, 410, 60},
                    .color = {0.8f, 0.8f, 0.8f, 0.85f},
                    .text = kSkip,
                    .fontSize = 32,
                    .align = engine::TextAlign::Right});
  return marks_;
}

}  // namespace app
