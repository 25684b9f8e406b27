#pragma once
// Skeletal animation: controllers (named states, parameters, transitions, clip events) driving
// the humanoid bones of a character, with a hand IK pass after the pose. Controllers and clips
// are data files under assets/animation/, loaded at scene build.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

class Transform;

enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  Count
};
std::string_view boneName(HumanBone bone);
std::optional<HumanBone> boneFromName(std::string_view name);

// A configuration fault in animation data or wiring; the message starts with "ANIM: ".
class AnimationError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot, Count };

// One keyframed bone rotation track; rotations are local Euler angles in degrees.
struct BoneTrack {
  HumanBone bone;
  std::vector<float> times;
  std::vector<Vec3> eulerDegrees;
};

struct ClipEvent {
  float time;             // seconds into the clip
  std::string operation;  // called on the behaviours of the animated object that have it
};

// How far a slapping hand gives itself to a target on the other fighter's face over the clip:
// a weight from 0 (the clip's own arm) to 1 (on the target), keyed, eased between keys. The pose
// stays the clip's; whoever knows the target reads the weight and bends the body (SlapReach).
struct HandReach {
  HumanBone hand = HumanBone::RightHand;
  std::vector<float> times;
  std::vector<float> weights;
  bool empty() const { return times.empty(); }
  float weightAt(float time) const;  // 0 for a clip without keys
};

struct SkeletalClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<BoneTrack> tracks;
  std::vector<ClipEvent> events;
  HandReach reach;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };
std::optional<ConditionMode> conditionModeFromName(std::string_view name);
bool isBoolMode(ConditionMode mode);  // If and IfNot test a bool parameter, the rest an int

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  int threshold = 0;
};

struct Transition {
  std::string to;
  bool hasExitTime = true;
  float exitTime = 1.0f;              // normalized time of the source state
  float duration = 0.1f;              // cross-fade, seconds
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

// The clip length a state's time is measured against: 1 for a state without a clip.
float stateLength(const AnimatorState& state);

struct AnimatorStateInfo {
  const AnimatorState* state = nullptr;
  float normalizedTime = 0.0f;  // 1 per clip length played, growing past 1 for a held state
  bool isName(std::string_view name) const { return state && state->name == name; }
};

class Animator final : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Animator)
 public:
  // Starts over in the default state with the default parameters. Binds every clip event to the
  // behaviours on this object that have its operation now, so add those first. Throws
  // AnimationError when the default state is missing or an event has no receiver here.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void setBone(HumanBone bone, Transform* transform);
  Transform* getBoneTransform(HumanBone bone) const;

  // Layer 0 is the only layer.
  AnimatorStateInfo currentState() const;
  bool isInState(std::string_view stateName) const { return current_ && current_->name == stateName; }
  // The current clip's hand reach at its time now, and the hand it moves; 0 outside a reach.
  float reachWeight() const;
  HumanBone reachHand() const;
  // Takes effect at the next animation step: until then the current state is unchanged. Enabling
  // the animator drops a play still pending, since it starts over in the default state.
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

  void onEnable() override;
  void animate(float deltaTime) override;

 private:
  static constexpr int kBoneCount = static_cast<int>(HumanBone::Count);
  using Pose = Quat[kBoneCount];
  struct Goal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };

  using EventCalls = std::map<std::string, std::vector<BoundCall>, std::less<>>;
  EventCalls bindEvents(const AnimatorController& controller) const;
  void startOver();
  void enter(const AnimatorState* state, float time);
  void advance(float deltaTime);
  void fireEvents(float from, float to);
  void takeTransition();
  bool conditionHolds(const Condition& condition) const;
  void evaluatePose(Pose& out) const;
  Quat posed(int bone, Vec3 eulerDegrees) const;
  void applyPose();
  void runIKPass();
  void solveHand(IKGoal goal, HumanBone upper, HumanBone lower, HumanBone hand);

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const EventCalls> eventCalls_;  // by operation name, receivers in component order
  Transform* bones_[kBoneCount] = {};
  Quat restPose_[kBoneCount] = {};
  // Each bone's last sampled angles and the rotation they gave: a held key, an idle's still
  // bones and a finished clip sample the same angles frame after frame.
  struct Posed {
    Vec3 eulerDegrees;
    Quat rotation;
    bool known = false;
  };
  mutable Posed lastPosed_[kBoneCount] = {};
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  const AnimatorState* current_ = nullptr;
  float time_ = 0.0f;          // seconds into the current state
  bool atStateStart_ = false;  // events exactly at the start time still fire
  const AnimatorState* pendingPlay_ = nullptr;
  float pendingNormalizedTime_ = 0.0f;
  Pose fadeFrom_ = {};
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;                          // 0 when no cross-fade runs
  std::set<std::string, std::less<>> reportedStates_;  // unknown names already logged
  Goal goals_[static_cast<int>(IKGoal::Count)] = {};
};

// Turns the upper and the lower bone (shoulder and elbow) so that the end of `hand` (the wrist)
// reaches `target`, by `weight` from the pose they have now. The hand keeps its local rotation.
void bendArmTowards(Transform& upper, Transform& lower, const Transform& hand, Vec3 target, float weight);

}  // namespace engine
