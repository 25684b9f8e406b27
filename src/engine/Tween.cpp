#include "engine/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

// Rides on every object a tweener has moved or will call back, and tells the tweeners when the
// object is freed, so none keeps a dangling pointer.
class TweenWatch final : public Component {
 public:
  ~TweenWatch() override {
    for (Tweener* t : tweeners) t->objectFreed(gameObject());
  }
  std::vector<Tweener*> tweeners;
};

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

using EaseFn = float (*)(float);
constexpr std::array<EaseFn, 6> kEases{
    [](float t) { return t; },               // Linear
    [](float t) { return t * t; },           // InQuad
    [](float t) { return t * (2.0f - t); },  // OutQuad
    [](float t) {                            // InOutQuad
      return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) / 2.0f;
    },
    [](float t) {  // OutBack: overshoots, then settles
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    },
    [](float t) { return (1.0f - std::cos(kPi * t)) / 2.0f; },  // InOutSine
};

void setLocalX(GameObject& object, float x) {
  Vec3 p = object.transform().localPosition();
  p.x = x;
  object.transform().setLocalPosition(p);
}

}  // namespace

float applyEase(Ease ease, float t) {
  return kEases[static_cast<std::size_t>(ease)](std::clamp(t, 0.0f, 1.0f));
}

Tweener& Tweener::of(Scene& scene) {
  for (GameObject* object : scene.allObjects()) {
    if (object->name() != "Tweener") continue;
    if (auto* tweener = object->getComponent<Tweener>()) return *tweener;
  }
  return scene.createObject("Tweener").addComponent<Tweener>();
}

Tweener::~Tweener() {
  for (TweenWatch* w : watches_) std::erase(w->tweeners, this);
}

void Tweener::moveLocalX(GameObject& object, float to, float seconds, Ease ease,
                         std::optional<BoundCall> onComplete) {
  cancel(object);
  watch(object);
  GameObject* completionObject = onComplete ? &onComplete->target().gameObject() : nullptr;
  if (completionObject) watch(*completionObject);
  moves_.push_back({&object, object.transform().localPosition().x, to, std::max(seconds, 0.0f), Time::time(),
                    ease, std::move(onComplete), completionObject});
}

void Tweener::cancel(GameObject& object) {
  std::erase_if(moves_, [&](const Move& m) { return m.object == &object; });
}

bool Tweener::isTweening(const GameObject& object) const {
  return std::any_of(moves_.begin(), moves_.end(), [&](const Move& m) { return m.object == &object; });
}

void Tweener::animate(float /*deltaTime*/) {
  // Progress is read off the game clock rather than summed from frame times: no drift, and a
  // tween started after this step in a frame does not lose that frame.
  std::vector<std::optional<BoundCall>> completed;
  const double now = Time::time();
  std::erase_if(moves_, [&](Move& m) {
    const double elapsed = now - m.startedAt;
    if (elapsed < m.seconds) {
      const float t = static_cast<float>(elapsed / m.seconds);
      setLocalX(*m.object, m.from + (m.to - m.from) * applyEase(m.ease, t));
      return false;
    }
    setLocalX(*m.object, m.to);
    completed.push_back(std::move(m.onComplete));
    return true;
  });
  // After the walk: a completion may start the next tween.
  for (const auto& call : completed) {
    if (call) (*call)();
  }
}

void Tweener::objectFreed(const GameObject& object) {
  std::erase_if(moves_, [&](const Move& m) { return m.object == &object; });
  for (Move& m : moves_) {
    if (m.completionObject == &object) {
      m.onComplete.reset();
      m.completionObject = nullptr;
    }
  }
  std::erase_if(watches_, [&](TweenWatch* w) { return &w->gameObject() == &object; });
}

void Tweener::watch(GameObject& object) {
  auto* w = object.getComponent<TweenWatch>();
  if (!w) w = &object.addComponent<TweenWatch>();
  if (std::find(w->tweeners.begin(), w->tweeners.end(), this) != w->tweeners.end()) return;
  w->tweeners.push_back(this);
  watches_.push_back(w);
}

}  // namespace engine
