#pragma once
// Skeletal animation: controllers (named states, parameters, transitions, clip events) driving
// the humanoid bones of a character, with a hand IK pass after the pose. Controllers and clips
// are data files under assets/animation/, loaded at scene build.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Transform;

enum class HumanBone {
  Hips, Spine, Chest, Neck, Head,
  LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm, RightLowerArm, RightHand,
  LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot,
  Count
};
std::string_view boneName(HumanBone bone);

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot, Count };

// One keyframed bone rotation track; rotations are local Euler angles in degrees.
struct BoneTrack {
  HumanBone bone;
  std::vector<float> times;
  std::vector<Vec3> eulerDegrees;
};

struct ClipEvent {
  float time;             // seconds into the clip
  std::string operation;  // called by name on the behaviours of the animated object
};

struct SkeletalClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<BoneTrack> tracks;
  std::vector<ClipEvent> events;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  int threshold = 0;
};

struct Transition {
  std::string to;
  bool hasExitTime = true;
  float exitTime = 1.0f;   // normalized time of the source state
  float duration = 0.1f;   // cross-fade, seconds
  std::vector<Condition> conditions;  // all must hold
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const SkeletalClip> clip;
  float speed = 1.0f;
  std::vector<Transition> transitions;
};

struct AnimatorController {
  std::string name;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::map<std::string, bool, std::less<>> boolParameters;  // with their defaults
  std::map<std::string, int, std::less<>> intParameters;

  const AnimatorState* state(std::string_view stateName) const;
};

struct AnimatorStateInfo {
  const AnimatorState* state = nullptr;
  float normalizedTime = 0.0f;  // 1 per clip length played, growing past 1 for a held state
  bool isName(std::string_view name) const { return state && state->name == name; }
};

class Animator : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Animator)
 public:
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void setBone(HumanBone bone, Transform* transform);
  Transform* getBoneTransform(HumanBone bone) const;

  // Layer 0 is the only layer.
  AnimatorStateInfo currentState() const;
  bool isInState(std::string_view stateName) const { return currentState().isName(stateName); }
  // Takes effect at the next animation step: until then the current state is unchanged.
  void play(std::string_view stateName, float normalizedTime = 0.0f);

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;

  // Valid during the IK pass (onAnimatorIK of the behaviours on this object).
  void setIKPosition(IKGoal goal, Vec3 worldPosition);
  void setIKRotation(IKGoal goal, Quat worldRotation);
  void setIKPositionWeight(IKGoal goal, float weight);
  void setIKRotationWeight(IKGoal goal, float weight);

  void animate(float deltaTime) override;

 private:
  struct Goal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  std::shared_ptr<const AnimatorController> controller_;
  Transform* bones_[static_cast<int>(HumanBone::Count)] = {};
  Quat restPose_[static_cast<int>(HumanBone::Count)] = {};
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  const AnimatorState* current_ = nullptr;
  float time_ = 0.0f;  // seconds into the current state
  const AnimatorState* pendingPlay_ = nullptr;
  float pendingNormalizedTime_ = 0.0f;
  Goal goals_[static_cast<int>(IKGoal::Count)] = {};
};

}  // namespace engine
