#pragma once
// Tweens: move an object along its local x axis to a value over a time with an easing curve,
// then call a bound operation. One Tweener per scene runs them all.

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {

class GameObject;
class Scene;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine };
float applyEase(Ease ease, float t);  // t in [0, 1]

class Tweener : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Tweener)
 public:
  // The scene's tweener, created on first use.
  static Tweener& of(Scene& scene);

  void moveLocalX(GameObject& object, float to, float seconds, Ease ease = Ease::Linear,
                  std::optional<BoundCall> onComplete = std::nullopt);
  void cancel(GameObject& object);
  bool isTweening(const GameObject& object) const;

  void animate(float deltaTime) override;

 private:
  struct Move {
    GameObject* object;
    float from;
    float to;
    float seconds;
    float elapsed;
    Ease ease;
    std::optional<BoundCall> onComplete;
  };
  std::vector<Move> moves_;
};

}  // namespace engine
