#include "presentation/SlapImpact.h"

#include <algorithm>
#include <cmath>

#include "duel/DuelRules.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"

namespace presentation {
namespace {

constexpr engine::Color kGood{0.35f, 1.0f, 0.4f, 1.0f};
constexpr engine::Color kMeh{1.0f, 0.85f, 0.25f, 1.0f};
constexpr engine::Color kPoor{1.0f, 0.35f, 0.3f, 1.0f};
constexpr engine::Color kOpponentHit{1.0f, 0.25f, 0.2f, 1.0f};

constexpr float kLeastShake = 0.25f;
constexpr float kRise = 110.0f;             // reference pixels over the number's life
constexpr float kBesideFace = 230.0f;       // reference pixels from the face's centre to the number's
constexpr float kLateDamageSeconds = 0.6f;  // damage this soon after its effect joins it

float risen(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

engine::Vec3 SlapImpact::onCanvas(engine::Vec3 world, const engine::Transform* camera) {
  // The window's default view (platform/sdl/Camera.cpp).
  constexpr engine::Vec3 kEye = engine::kTableViewEye;
  constexpr engine::Vec3 kTarget = engine::kTableViewTarget;
  constexpr float kFovY = 55.0f;
  const engine::Vec3 f =
      camera ? camera->rotation() * engine::Vec3::forward() : engine::normalized(kTarget - kEye);
  // As the window frames the view for the screen's shape.
  const engine::ScreenShape& screen = engine::screenShape();
  const engine::Framing framing = engine::frameForAspect(camera ? camera->position() : kEye, f, kFovY,
                                                         screen.referenceWidth() / screen.referenceHeight());
  const engine::Vec3 eye = framing.eye;
  const engine::Vec3 up = camera ? camera->rotation() * engine::Vec3::up() : engine::Vec3::up();
  const engine::Vec3 s = engine::normalized(engine::cross(up, f));
  const engine::Vec3 u = engine::cross(f, s);
  const engine::Vec3 d = world - eye;
  const float depth = engine::dot(d, f);
  if (depth < 0.05f) return {};
  const float perPixel =
      depth * std::tan(framing.fovY * engine::kDegToRad / 2.0f) / (screen.referenceHeight() / 2);
  return {engine::dot(d, s) / perPixel, engine::dot(d, u) / perPixel, 0.0f};
}

engine::Color SlapImpact::accuracyColor(float x) {
  if (x > duel::kPoorAbove || x < duel::kPoorBelow) return kPoor;
  if (x > duel::kGoodAbove && x < duel::kGoodBelow) return kGood;
  return kMeh;
}

void SlapImpact::update() {
  const float dt = engine::Time::unscaledDeltaTime();
  animateNumbers(dt);
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  slap* opponent = player ? player->opponentScrip : nullptr;
  if (!opponent || !player->headIK || !opponent->headIK) return;

  const float cursorX = player->Accuracy->gameObject().transform().localPosition().x;
  watch(opponent_, player->CurrentHealth, accuracyColor(cursorX));
  watch(player_, opponent->CurrentHealth, kOpponentHit);

  for (std::size_t i = 0; i < appearedCount_; ++i) {
    const engine::Vec3 where = appeared_[i];
    const engine::Vec3 playerFace = player->headIK->transform().position();
    const engine::Vec3 opponentFace = opponent->headIK->transform().position();
    const bool onPlayer = engine::length(where - playerFace) < engine::length(where - opponentFace);
    land(onPlayer ? player_ : opponent_, where);
  }
  appearedCount_ = 0;
  const std::pair<Victim*, engine::GameObject*> victims[] = {{&opponent_, opponent->headIK},
                                                             {&player_, player->headIK}};
  for (auto [victim, head] : victims) {
    victim->sinceLanding += dt;
    if (victim->pending <= 0.0f) continue;
    victim->pendingFor += dt;
    if (victim->sinceLanding < kLateDamageSeconds) {
      land(*victim, victim->face);
    } else if (victim->pendingFor > kUnseenHitSeconds) {
      land(*victim, head->transform().position());
    }
  }
}

void SlapImpact::watch(Victim& victim, float health, engine::Color color) {
  if (victim.known && health < victim.lastHealth) {
    if (victim.pending <= 0.0f) victim.pendingFor = 0.0f;
    victim.pending += victim.lastHealth - health;
    victim.color = color;
  }
  victim.lastHealth = health;
  victim.known = true;
}

void SlapImpact::effectAppeared(engine::Vec3 where) {
  if (appearedCount_ < appeared_.size()) appeared_[appearedCount_++] = where;
}

void SlapImpact::land(Victim& victim, engine::Vec3 face) {
  const float damage = victim.pending;
  victim.pending = 0.0f;
  victim.face = face;
  const bool joinsItsEffect = victim.sinceLanding < kLateDamageSeconds && damage > 0.0f;
  victim.sinceLanding = 0.0f;
  // Damage that comes just after its effect only strengthens the shake: one hit, one hold.
  if (!joinsItsEffect) platform::screenFeel().holdPicture(kHitStopSeconds);
  platform::screenFeel().shake(std::max(kLeastShake, damage / kFullShakeDamage));
  if (damage <= 0.0f) return;
  // The free slot, else the oldest.
  std::size_t slot = 0;
  for (std::size_t i = 0; i < floating_.size(); ++i) {
    if (floating_[i].age < 0.0f) {
      slot = i;
      break;
    }
    if (floating_[i].age > floating_[slot].age) slot = i;
  }
  const engine::GameObject* camera = gameObject().scene().find("Main Camera");
  const engine::Vec3 at = onCanvas(face, camera ? &camera->transform() : nullptr);
  // Beside the face, on the side away from the screen's middle, so the struck face shows whole.
  const float side = at.x >= 0.0f ? 1.0f : -1.0f;
  floating_[slot] = {0.0f, at + engine::Vec3{side * kBesideFace, 0.0f, 0.0f}};
  engine::Text& number = *numbers[slot];
  number.text.assign(1, '-');
  number.text += engine::toText(std::round(damage));
  number.color = victim.color;
  number.gameObject().setActive(true);
  animateNumbers(0.0f);
}

void SlapImpact::animateNumbers(float dt) {
  for (std::size_t i = 0; i < floating_.size(); ++i) {
    Floating& f = floating_[i];
    if (f.age < 0.0f) continue;
    f.age += dt;
    engine::Text& number = *numbers[i];
    const float t = f.age / kNumberSeconds;
    if (t >= 1.0f) {
      f.age = -1.0f;
      number.gameObject().setActive(false);
      continue;
    }
    number.transform().setLocalPosition(f.from + engine::Vec3{0.0f, kRise * risen(t), 0.0f});
    // Full for most of its rise, then gone quickly.
    number.color.a = std::clamp((1.0f - t) / 0.35f, 0.0f, 1.0f);
  }
}

void SlapImpact::describe(engine::TypeBuilder<SlapImpact>& type) { type.field("match", &SlapImpact::match); }

}  // namespace presentation
