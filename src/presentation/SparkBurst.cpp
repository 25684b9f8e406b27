#include "presentation/SparkBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"
#include "presentation/SlapImpact.h"

namespace presentation {

namespace {
constexpr float kDrag = 5.0f;  // the speed left after t is e^(-kDrag t)
constexpr float kFall = 1.2f;  // metres a second squared: a hint of weight
}  // namespace

void SparkBurst::start() {
  // The pieces start where the build put them, their offsets pointing the way they fly.
  for (const engine::Shape& shape : pieces->shapes) {
    directions_.push_back(shape.offset);
    sizes_.push_back(shape.size);
  }
  if (!slapHit) return;
  if (engine::GameObject* numbers = gameObject().scene().find(SlapImpact::kObjectName)) {
    if (auto* impact = numbers->getComponent<SlapImpact>()) impact->effectAppeared(transform().position());
  }
}

void SparkBurst::update() {
  // Game time: a paused duel holds its sparks in the air with everything else.
  age_ += engine::Time::deltaTime();
  const float left = std::max(0.0f, 1.0f - age_ / lifetime);
  const float travelled = speed * (1.0f - std::exp(-kDrag * age_)) / kDrag;
  for (std::size_t i = 0; i < pieces->shapes.size() && i < directions_.size(); ++i) {
    engine::Shape& shape = pieces->shapes[i];
    shape.offset = directions_[i] * travelled + engine::Vec3{0.0f, -0.5f * kFall * age_ * age_, 0.0f};
    shape.size = sizes_[i] * left;
  }
}

void SparkBurst::describe(engine::TypeBuilder<SparkBurst>& type) {
  type.field("lifetime", &SparkBurst::lifetime);
}

}  // namespace presentation
