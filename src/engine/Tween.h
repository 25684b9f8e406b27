#pragma once
// Tweens: move an object along its local x axis to a value over a time with an easing curve,
// then call a bound operation. One Tweener per scene runs them all, on game time.

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {

class GameObject;
class Scene;
class TweenWatch;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine };
float applyEase(Ease ease, float t);  // t in [0, 1]

class Tweener : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Tweener)
 public:
  // The scene's tweener, created on first use.
  static Tweener& of(Scene& scene);
  ~Tweener() override;

  // Replaces the object's running tween, whose completion then never runs. Times count from the
  // call, so a tween started in a frame step does not also take that frame's time. The object
  // lands on exactly `to` at the end; a zero time lands at the next animation step. A tween whose
  // object is freed ends silently; one whose completion target is freed runs on without it.
  void moveLocalX(GameObject& object, float to, float seconds, Ease ease = Ease::Linear,
                  std::optional<BoundCall> onComplete = std::nullopt);
  void cancel(GameObject& object);  // stops where it is, without completion
  bool isTweening(const GameObject& object) const;

  void animate(float deltaTime) override;

 private:
  friend class TweenWatch;
  void objectFreed(const GameObject& object);
  void watch(GameObject& object);

  struct Move {
    GameObject* object;
    float from;
    float to;
    float seconds;
    double startedAt;  // game time
    Ease ease;
    std::optional<BoundCall> onComplete;
    GameObject* completionObject;  // onComplete's target's object, kept to recognise it once freed
  };
  std::vector<Move> moves_;
  std::vector<TweenWatch*> watches_;  // told to forget this tweener when it goes
};

}  // namespace engine
