#include "app/ReplayFilm.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

#include "app/BonePoints.h"
#include "app/SceneQuery.h"
#include "duel/GamePlay_Script.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace app {
namespace {

using engine::Vec3;
using platform::sdl::UiItem;

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kCanvasW = engine::Canvas::kReferenceWidth;
constexpr float kCanvasH = engine::Canvas::kReferenceHeight;

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// The face of the fighter under `root` (its skull), or a head's height over where it stands.
Vec3 faceOf(const engine::GameObject& root) {
  for (const engine::Animator* animator : root.getComponentsInChildren<engine::Animator>(false)) {
    if (const std::optional<Vec3> head = bonePoint(animator->gameObject(), engine::HumanBone::Head))
      return *head;
  }
  return root.transform().position() + Vec3::up() * 1.5f;
}

const engine::GameObject* firstActive(const std::vector<engine::GameObject*>& objects) {
  for (const engine::GameObject* object : objects) {
    if (object && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

struct Faces {
  Vec3 player, opponent;
};

// The two fighters of the duel on screen; none outside a duel.
std::optional<Faces> duelFaces(const engine::Scene& scene) {
  auto* match = dynamic_cast<GamePlay_Script*>(findBehaviour(scene, "GamePlay_Script"));
  if (!match) return std::nullopt;
  const engine::GameObject* player = firstActive(match->Cars);
  const engine::GameObject* opponent = firstActive(match->LevelsObject);
  if (!player || !opponent) return std::nullopt;
  return Faces{faceOf(*player), faceOf(*opponent)};
}

}  // namespace

bool ReplayFilm::takes(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F3) return false;  // the frame times, as in the game
      key(event.key.keysym.sym);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      dragging_ = event.button.button == SDL_BUTTON_LEFT;
      free_ = free_ || dragging_;
      return true;
    case SDL_MOUSEBUTTONUP:
      dragging_ = false;
      return true;
    case SDL_MOUSEMOTION:
      if (dragging_) {
        yaw_ -= static_cast<float>(event.motion.xrel) * 0.3f;
        pitch_ = std::clamp(pitch_ + static_cast<float>(event.motion.yrel) * 0.3f, -10.0f, 85.0f);
      }
      return true;
    case SDL_MOUSEWHEEL:
      distance_ = std::clamp(distance_ * std::pow(0.9f, static_cast<float>(event.wheel.y)), 0.8f, 20.0f);
      return true;
    case SDL_KEYUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    default:
      return false;
  }
}

void ReplayFilm::key(int sym) {
  const int last = static_cast<int>(std::size(kSpeeds)) - 1;
  switch (sym) {
    case SDLK_SPACE:
      paused_ = !paused_;
      break;
    case SDLK_PERIOD:
    case SDLK_n:
      paused_ = true;
      ++stepOnce_;
      break;
    case SDLK_RIGHTBRACKET:
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      speed_ = std::min(speed_ + 1, last);
      break;
    case SDLK_LEFTBRACKET:
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      speed_ = std::max(speed_ - 1, 0);
      break;
    case SDLK_c:
      free_ = !free_;
      placed_ = false;
      break;
    case SDLK_b:
      lookFromBehindOpponent();
      break;
    case SDLK_LEFT:
    case SDLK_RIGHT:
      free_ = true;
      yaw_ += sym == SDLK_LEFT ? 10.0f : -10.0f;
      break;
    case SDLK_UP:
    case SDLK_DOWN:
      free_ = true;
      pitch_ = std::clamp(pitch_ + (sym == SDLK_UP ? 5.0f : -5.0f), -10.0f, 85.0f);
      break;
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
      free_ = true;
      distance_ = std::clamp(distance_ * (sym == SDLK_PAGEUP ? 0.85f : 1.0f / 0.85f), 0.8f, 20.0f);
      break;
    case SDLK_p:
      photo_ = true;
      break;
    case SDLK_ESCAPE:
    case SDLK_q:
      quit_ = true;
      break;
    default:
      break;
  }
}

int ReplayFilm::steps(int owed) {
  if (paused_) {
    owed_ = 0.0;
    if (stepOnce_ == 0) return 0;
    --stepOnce_;
    return 1;
  }
  owed_ += owed * speed();
  const int taken = static_cast<int>(std::floor(owed_));
  owed_ -= taken;
  return taken;
}

// The free camera starts where the viewer was looking: round the duel's middle (or a few metres
// ahead of the scene's camera), from the scene camera's side, or from behind the opponent.
void ReplayFilm::orbitFrom(const engine::Scene& scene) {
  const platform::sdl::CameraView view = platform::sdl::sceneCamera(scene);
  const std::optional<Faces> faces = duelFaces(scene);
  target_ = faces ? (faces->player + faces->opponent) * 0.5f : view.eye + view.forward * 4.0f;
  Vec3 out = view.eye - target_;
  // Asked for before a duel is on screen, it waits for one.
  if (faces && behindOpponent_) {
    const Vec3 across = flat(faces->opponent - faces->player);
    // Over the opponent's shoulder, a little to the side, so that the player shows past them.
    out = engine::Quat::axisAngle(Vec3::up(), 22.0f) * engine::normalized(across) *
              (engine::length(across) * 0.5f + 2.3f) +
          Vec3::up() * 1.0f;
    behindOpponent_ = false;
  }
  distance_ = std::clamp(engine::length(out), 0.8f, 20.0f);
  yaw_ = std::atan2(out.x, out.z) / kDegrees;
  pitch_ = std::asin(std::clamp(out.y / distance_, -1.0f, 1.0f)) / kDegrees;
  placed_ = true;
}

bool ReplayFilm::freeCamera(const engine::Scene* scene, platform::sdl::CameraView& view) {
  if (!free_ || !scene) return false;
  if (!placed_ || behindOpponent_) orbitFrom(*scene);
  const float yaw = yaw_ * kDegrees, pitch = pitch_ * kDegrees;
  const Vec3 out{std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
  view.eye = target_ + out * distance_;
  view.forward = -out;
  view.up = Vec3::up();
  view.fovY = 50.0f;
  return true;
}

bool ReplayFilm::takePhoto() {
  const bool asked = photo_;
  photo_ = false;
  return asked;
}

std::span<const UiItem> ReplayFilm::marks(long frame, long lastFrame, const std::string& verdict) {
  static constexpr std::string_view kKeys =
      "SPACE pause   . step   [ ] speed   C free camera   drag/arrows turn   wheel nearer   B behind the "
      "opponent   P photo   ESC quit";
  char shown[32];
  std::snprintf(shown, sizeof shown, "x%g", speed());
  status_ = std::string("REPLAY  ") + (paused_ ? "paused" : shown) + "   frame " + std::to_string(frame) +
            " / " + std::to_string(lastFrame);
  marks_.clear();
  const engine::Color shade{0.0f, 0.0f, 0.0f, 0.6f};
  marks_.push_back({.rect = {0, kCanvasH - 96, kCanvasW, 96}, .color = shade});
  marks_.push_back({.kind = UiItem::Kind::Text,
                    .rect = {32, kCanvasH - 94, kCanvasW - 64, 48},
                    .color = {1.0f, 0.78f, 0.2f, 1.0f},
                    .text = status_,
                    .fontSize = 34,
                    .align = engine::TextAlign::Left});
  if (!verdict.empty()) {
    marks_.push_back({.rect = {0, kCanvasH - 150, kCanvasW, 54}, .color = shade});
    marks_.push_back({.kind = UiItem::Kind::Text,
                      .rect = {32, kCanvasH - 146, kCanvasW - 64, 46},
                      .color = engine::Color::white(),
                      .text = verdict,
                      .fontSize = 28,
                      .align = engine::TextAlign::Left});
  }
  marks_.push_back({.kind = UiItem::Kind::Text,
                    .rect = {32, kCanvasH - 46, kCanvasW - 64, 40},
                    .color = {0.85f, 0.85f, 0.85f, 0.9f},
                    .text = kKeys,
                    .fontSize = 24,
                    .align = engine::TextAlign::Left});
  return marks_;
}

}  // namespace app
