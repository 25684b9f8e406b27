#include "presentation/CarWear.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"

namespace presentation {

namespace {
constexpr float kRise = 1.8f;           // metres a puff climbs in its life
constexpr float kDrift = 0.9f;          // metres it falls back over the roof
constexpr std::size_t kFirstPuffs = 3;  // as the smoke starts
}  // namespace

std::size_t CarWear::dentsShown(int damage, std::size_t count) {
  const auto reached = static_cast<std::size_t>(std::max(damage, 0)) * (count + 1) / 100;
  return std::min(reached, count);
}

void CarWear::start() {
  for (const engine::Shape& shape : body->shapes) paint_.push_back(shape.color);
  bonnetRest_ = body->shapes[bonnet].rotation;
  for (const engine::Shape& shape : smoke->shapes) puffsAt_.push_back(shape.offset);
  showDamage(0);
}

void CarWear::update() {
  if (match->damage != shown_) showDamage(match->damage);
  driftSmoke(match->damage);
}

void CarWear::showDamage(int damage) {
  shown_ = damage;
  const float worn = static_cast<float>(std::clamp(damage, 0, 100)) / 100.0f;
  const float keep = 1.0f - kDull * worn;
  for (std::size_t i = 0; i < paint_.size(); ++i) {
    const engine::Color c = paint_[i];
    body->shapes[i].color = {c.r * keep, c.g * keep, c.b * keep, c.a};
  }
  body->shapes[bonnet].rotation = bonnetRest_ * engine::Quat::euler({-kBuckle * worn, 0, 0});
  const std::size_t shownDents = dentsShown(damage, dents.size());
  for (std::size_t i = 0; i < dents.size(); ++i) dents[i]->setActive(i < shownDents);
  smoke->gameObject().setActive(damage >= kSmokeFrom);
}

// Each puff swells and rises from the bonnet over its life, the next one a step behind; below the
// smoke's threshold none shows, and more of them join as the damage grows.
void CarWear::driftSmoke(int damage) {
  clock_ += engine::Time::deltaTime();
  if (damage < kSmokeFrom) return;
  const float strength =
      std::clamp(static_cast<float>(damage - kSmokeFrom) / (100.0f - kSmokeFrom), 0.0f, 1.0f);
  const std::size_t count = puffsAt_.size();
  const std::size_t showing =
      kFirstPuffs + static_cast<std::size_t>(strength * static_cast<float>(count - kFirstPuffs));
  const float grey = 0.62f - 0.47f * strength;
  for (std::size_t i = 0; i < count; ++i) {
    engine::Shape& puff = smoke->shapes[i];
    if (i >= showing) {
      puff.size = {};
      continue;
    }
    const float age =
        std::fmod(clock_ / kPuffSeconds + static_cast<float>(i) / static_cast<float>(showing), 1.0f);
    puff.offset = puffsAt_[i] + engine::Vec3{0, kRise * age, -kDrift * age};
    const float size = (0.3f + 0.9f * age) * (0.8f + 0.9f * strength) * (1.0f - age * age * age);
    puff.size = engine::Vec3::one() * size;
    puff.color = {grey, grey, grey * 1.02f, 1};
  }
}

void CarWear::describe(engine::TypeBuilder<CarWear>& type) {
  using T = CarWear;
  type.field("match", &T::match).field("dents", &T::dents);
  type.check([](const T& wear) -> std::string {
    if (!wear.body || !wear.smoke) return "body and smoke: the car's build sets them";
    if (wear.bonnet >= wear.body->shapes.size()) return "bonnet is past the body's shapes";
    if (wear.smoke->shapes.size() < kFirstPuffs) {
      return "smoke has " + std::to_string(wear.smoke->shapes.size()) + " puffs, the first smoke shows " +
             std::to_string(kFirstPuffs);
    }
    return {};
  });
}

}  // namespace presentation
