#include "engine/Animation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/IKSolver.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Indexed by HumanBone, so the names must stand in enum order. The assert below checks their
// number, not their order.
constexpr std::string_view kBoneNames[] = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};
static_assert(std::size(kBoneNames) == static_cast<std::size_t>(HumanBone::Count));

// Same order as ConditionMode, because both lookups convert directly between position and enum
// value.
constexpr std::string_view kModeNames[] = {"If", "IfNot", "Equals", "NotEqual", "Greater", "Less"};

struct HandChain {
  IKGoal goal;
  HumanBone upper, lower, hand;
};
// Goals without a row here, those of the feet, are stored and cleared with the rest but move no
// bone.
constexpr HandChain kHandChains[] = {
    {IKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
    {IKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand}};

int index(HumanBone bone) { return static_cast<int>(bone); }
int index(IKGoal goal) { return static_cast<int>(goal); }

// Interpolates linearly between the two keys around t and holds the first or last key outside
// them. With keys of 0 and 90 degrees at 0 s and 2 s, t = 0.5 gives f = 0.25 and so 22.5 degrees.
Vec3 sampleTrack(const BoneTrack& track, float t) {
  // Limits the search to entries that have both a time and a rotation.
  const std::size_t count = std::min(track.times.size(), track.eulerDegrees.size());
  if (count == 0) return {};
  const auto end = track.times.begin() + static_cast<std::ptrdiff_t>(count);
  // Finds the first key later than t, which needs sorted times. Of two keys at the same time the
  // second therefore applies from that time on, giving a jump.
  const auto next = std::upper_bound(track.times.begin(), end, t);
  if (next == track.times.begin()) return track.eulerDegrees.front();
  if (next == end) return track.eulerDegrees[count - 1];
  const std::size_t i = static_cast<std::size_t>(next - track.times.begin());
  const float span = track.times[i] - track.times[i - 1];
  const float f = span > 0.0f ? (t - track.times[i - 1]) / span : 1.0f;
  return lerp(track.eulerDegrees[i - 1], track.eulerDegrees[i], f);
}

// Where in the clip a state's time samples: wrapped for a loop, held at the ends otherwise.
float clipTime(const AnimatorState& state, float time) {
  const float length = stateLength(state);
  if (!state.clip || !state.clip->loop) return std::clamp(time, 0.0f, length);
  const float wrapped = std::fmod(time, length);
  // A negative speed can take time below 0, where fmod keeps the sign: -0.25 s in a 1 s loop
  // becomes 0.75 s.
  return wrapped < 0.0f ? wrapped + length : wrapped;
}

// Whether a step of the state's time from `from` to `to` passes `t`, in either direction.
bool crossed(float t, float from, float to, bool includeStart) {
  // The end of a step counts and its start normally does not, since the step before already
  // counted it; otherwise an event exactly on the boundary would fire twice.
  if (from <= to) return (includeStart ? t >= from : t > from) && t <= to;
  return (includeStart ? t <= from : t < from) && t >= to;
}

}  // namespace

std::string_view boneName(HumanBone bone) {
  const int i = index(bone);
  return i >= 0 && i < index(HumanBone::Count) ? kBoneNames[i] : std::string_view{};
}

std::optional<HumanBone> boneFromName(std::string_view name) {
  const auto* found = std::find(std::begin(kBoneNames), std::end(kBoneNames), name);
  if (found == std::end(kBoneNames)) return std::nullopt;
  return static_cast<HumanBone>(found - std::begin(kBoneNames));
}

std::optional<ConditionMode> conditionModeFromName(std::string_view name) {
  const auto* found = std::find(std::begin(kModeNames), std::end(kModeNames), name);
  if (found == std::end(kModeNames)) return std::nullopt;
  return static_cast<ConditionMode>(found - std::begin(kModeNames));
}

bool isBoolMode(ConditionMode mode) { return mode == ConditionMode::If || mode == ConditionMode::IfNot; }

// The returned pointer lives no longer than the controller, which is why callers that keep it also
// hold the controller.
const AnimatorState* AnimatorController::state(std::string_view stateName) const {
  for (const AnimatorState& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

float HandReach::weightAt(float time) const {
  const std::size_t count = std::min(times.size(), weights.size());
  if (count == 0) return 0.0f;
  const auto end = times.begin() + static_cast<std::ptrdiff_t>(count);
  const auto next = std::upper_bound(times.begin(), end, time);
  if (next == times.begin()) return weights.front();
  if (next == end) return weights[count - 1];
  const std::size_t i = static_cast<std::size_t>(next - times.begin());
  const float span = times[i] - times[i - 1];
  const float f = span > 0.0f ? (time - times[i - 1]) / span : 1.0f;
  // Eased at both ends of each span, so the hand sets off and arrives without a jolt.
  const float eased = f * f * (3.0f - 2.0f * f);
  return weights[i - 1] + (weights[i] - weights[i - 1]) * eased;
}

// A clip length of 0 or less also counts as 1, so callers can divide by the result.
float stateLength(const AnimatorState& state) {
  return state.clip && state.clip->length > 0.0f ? state.clip->length : 1.0f;
}

// Both steps that can throw come before the first member is changed, so after an error the
// animator carries on with its old controller. Null is accepted and stops the animation.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  if (controller && !controller->state(controller->defaultState)) {
    throw AnimationError("ANIM: controller " + controller->name + ": no default state \"" +
                         controller->defaultState + "\"");
  }
  auto calls = controller ? std::make_shared<const EventCalls>(bindEvents(*controller)) : nullptr;
  controller_ = std::move(controller);
  eventCalls_ = std::move(calls);
  startOver();
}

Animator::EventCalls Animator::bindEvents(const AnimatorController& controller) const {
  EventCalls calls;
  const TypeRegistry& types = TypeRegistry::instance();
  for (const AnimatorState& state : controller.states) {
    if (!state.clip) continue;
    for (const ClipEvent& event : state.clip->events) {
      if (calls.contains(event.operation)) continue;
      std::vector<BoundCall> receivers;
      for (const auto& component : gameObject().components()) {
        auto* behaviour = component->asBehaviour();
        const TypeInfo* type = behaviour ? types.find(behaviour->typeName()) : nullptr;
        const OperationInfo* operation = type ? type->operation(event.operation) : nullptr;
        if (operation && operation->arg == ArgKind::None) receivers.emplace_back(*behaviour, event.operation);
      }
      if (receivers.empty()) {
        throw AnimationError("ANIM: clip " + state.clip->name + " of controller " + controller.name +
                             ": event " + event.operation + " has no receiver on " + gameObject().name());
      }
      calls.emplace(event.operation, std::move(receivers));
    }
  }
  return calls;
}

void Animator::setBone(HumanBone bone, Transform* transform) {
  const int i = index(bone);
  if (i < 0 || i >= kBoneCount) return;
  bones_[i] = transform;
  restPose_[i] = transform ? transform->localRotation() : Quat::identity();
  lastPosed_[i].known = false;
}

Transform* Animator::getBoneTransform(HumanBone bone) const {
  const int i = index(bone);
  return i >= 0 && i < kBoneCount ? bones_[i] : nullptr;
}

AnimatorStateInfo Animator::currentState() const {
  if (!current_) return {};
  // Time is not wrapped for a loop: 3 s into a 2 s clip reads as 1.5.
  return {current_, time_ / stateLength(*current_)};
}

float Animator::reachWeight() const {
  if (!current_ || !current_->clip) return 0.0f;
  return current_->clip->reach.weightAt(clipTime(*current_, time_));
}

HumanBone Animator::reachHand() const {
  return current_ && current_->clip ? current_->clip->reach.hand : HumanBone::RightHand;
}

void Animator::play(std::string_view stateName, float normalizedTime) {
  const AnimatorState* target = controller_ ? controller_->state(stateName) : nullptr;
  if (!target) {
    // emplace() reports true just for a new name, so a caller that asks every frame logs once.
    if (reportedStates_.emplace(stateName).second) {
      Debug::log("ANIM: no state " + std::string(stateName) + " in controller " +
                 (controller_ ? controller_->name : std::string("(none)")));
    }
    return;
  }
  // There is a single slot, so of several plays before the next step the last one with a known
  // state wins.
  pendingPlay_ = target;
  pendingNormalizedTime_ = normalizedTime;
}

// Writes a parameter the controller declares and ignores other names, which getBool() reads as
// false and getInteger() as 0.
void Animator::setBool(std::string_view name, bool value) {
  if (auto it = bools_.find(name); it != bools_.end()) it->second = value;
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::setInteger(std::string_view name, int value) {
  if (auto it = ints_.find(name); it != ints_.end()) it->second = value;
}

int Animator::getInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : 0;
}

void Animator::setIKPosition(IKGoal goal, Vec3 worldPosition) {
  if (index(goal) < index(IKGoal::Count)) goals_[index(goal)].position = worldPosition;
}

void Animator::setIKRotation(IKGoal goal, Quat worldRotation) {
  if (index(goal) < index(IKGoal::Count)) goals_[index(goal)].rotation = worldRotation;
}

// Clamped because solveHand() uses the weight as a blend factor between the animated pose and the
// goal.
void Animator::setIKPositionWeight(IKGoal goal, float weight) {
  if (index(goal) < index(IKGoal::Count)) goals_[index(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::setIKRotationWeight(IKGoal goal, float weight) {
  if (index(goal) < index(IKGoal::Count)) goals_[index(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

// Enabling resets the parameters as well as the state, so values set before it are lost.
void Animator::onEnable() { startOver(); }

void Animator::startOver() {
  // The pending pointer may lead into a controller that has just been replaced, so it must not
  // survive.
  pendingPlay_ = nullptr;
  fadeDuration_ = 0.0f;
  if (!controller_) {
    current_ = nullptr;
    bools_.clear();
    ints_.clear();
    return;
  }
  // Copied so that the setters leave the shared controller's defaults alone; the copied keys also
  // decide which names the setters accept.
  bools_ = controller_->boolParameters;
  ints_ = controller_->intParameters;
  enter(controller_->state(controller_->defaultState), 0.0f);
}

void Animator::enter(const AnimatorState* state, float time) {
  current_ = state;
  time_ = time;
  atStateStart_ = true;
}

void Animator::animate(float deltaTime) {
  if (!current_) return;
  // An event handler may swap the controller: the states walked below stay alive until we return.
  const auto keepAlive = controller_;
  if (pendingPlay_) {
    // A play cuts straight in: a fade left running would blend the new state with an older pose.
    fadeDuration_ = 0.0f;
    // A normalized time of 0.5 in a 2 s clip starts 1 s in.
    enter(pendingPlay_, pendingNormalizedTime_ * stateLength(*pendingPlay_));
    // Cleared before events fire, so a play() made by a handler is kept for the next step.
    pendingPlay_ = nullptr;
  }
  advance(deltaTime);
  // An event may have disabled us (a knock-out hands the bones to the ragdoll).
  if (!current_ || !isActiveAndEnabled()) return;
  // Runs after time has moved, so a state entered here is posed at its time 0 in this same step.
  takeTransition();
  applyPose();
  runIKPass();
}

// The fade runs on unscaled time, while the state's own time follows its speed and may run
// backwards.
void Animator::advance(float deltaTime) {
  if (fadeDuration_ > 0.0f) {
    fadeElapsed_ += deltaTime;
    // Ending the fade here keeps the blend weight in evaluatePose() below 1.
    if (fadeElapsed_ >= fadeDuration_) fadeDuration_ = 0.0f;
  }
  const float from = time_;
  time_ += deltaTime * current_->speed;
  fireEvents(from, time_);
}

void Animator::fireEvents(float from, float to) {
  const bool includeStart = atStateStart_;
  // Cleared before handlers run: one that restarts the animator sets it again for the new state.
  atStateStart_ = false;
  const std::shared_ptr<const SkeletalClip> clip = current_->clip;
  if (!clip || clip->events.empty()) return;
  // Bound with this clip's controller; a handler that swaps the controller leaves them alive.
  const std::shared_ptr<const EventCalls> calls = eventCalls_;
  // Read up front, as a handler may change the current state.
  const float length = stateLength(*current_);
  // A looping clip fires its events once per pass; the others only on their single pass.
  const float firstPass = clip->loop ? std::floor(std::min(from, to) / length) : 0.0f;
  const float lastPass = clip->loop ? std::floor(std::max(from, to) / length) : 0.0f;
  // In a 1 s loop, a step from 0.9 to 1.1 covers passes 0 and 1: an event at 0.95 fires in the
  // first and one at 0.05, now due at 1.05, in the second.
  for (float pass = firstPass; pass <= lastPass; pass += 1.0f) {
    for (const ClipEvent& event : clip->events) {
      if (!crossed(event.time + pass * length, from, to, includeStart)) continue;
      for (const BoundCall& call : calls->find(event.operation)->second) call();
      // Tested after the receivers of one event have all been called, so disabling the animator
      // stops later events but not the rest of this one.
      if (!isActiveAndEnabled()) return;
    }
  }
}

// List order is priority: the first transition whose exit time and conditions hold is taken, and
// at most one per step.
void Animator::takeTransition() {
  const float normalized = time_ / stateLength(*current_);
  for (const Transition& transition : current_->transitions) {
    if (transition.hasExitTime && normalized < transition.exitTime) continue;
    // An empty list of conditions holds, so an exit time alone is enough.
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const Condition& c) { return conditionHolds(c); })) {
      continue;
    }
    const AnimatorState* next = controller_->state(transition.to);
    if (!next) continue;
    // Must come before enter(), which replaces the state and time that the pose is sampled from.
    evaluatePose(fadeFrom_);
    fadeElapsed_ = 0.0f;
    // A duration of 0 means no fade, and the new state shows at once.
    fadeDuration_ = transition.duration;
    enter(next, 0.0f);
    return;
  }
}

bool Animator::conditionHolds(const Condition& condition) const {
  switch (condition.mode) {
    case ConditionMode::If:
      return getBool(condition.parameter);
    case ConditionMode::IfNot:
      return !getBool(condition.parameter);
    case ConditionMode::Equals:
      return getInteger(condition.parameter) == condition.threshold;
    case ConditionMode::NotEqual:
      return getInteger(condition.parameter) != condition.threshold;
    case ConditionMode::Greater:
      return getInteger(condition.parameter) > condition.threshold;
    case ConditionMode::Less:
      return getInteger(condition.parameter) < condition.threshold;
  }
  return false;
}

void Animator::evaluatePose(Pose& out) const {
  std::copy(std::begin(restPose_), std::end(restPose_), std::begin(out));
  if (current_->clip) {
    const float t = clipTime(*current_, time_);
    for (const BoneTrack& track : current_->clip->tracks) {
      const int i = index(track.bone);
      if (i >= 0 && i < kBoneCount) out[i] = posed(i, sampleTrack(track, t));
    }
  }
  if (fadeDuration_ <= 0.0f) return;
  const float weight = fadeElapsed_ / fadeDuration_;
  for (int i = 0; i < kBoneCount; ++i) out[i] = slerp(fadeFrom_[i], out[i], weight);
}

// Angles equal to the bit give the rotation worked out from them last time; -0 and 0 differ, as
// they may in what follows from them.
Quat Animator::posed(int bone, Vec3 eulerDegrees) const {
  Posed& last = lastPosed_[bone];
  if (!last.known || !identical(last.eulerDegrees, eulerDegrees)) {
    last = {eulerDegrees, normalized(restPose_[bone] * Quat::euler(eulerDegrees)), true};
  }
  return last.rotation;
}

// Overwrites the local rotation of each mapped bone, so an adjustment made elsewhere lasts until
// the next step at most.
void Animator::applyPose() {
  Pose pose;
  evaluatePose(pose);
  for (int i = 0; i < kBoneCount; ++i) {
    if (bones_[i]) bones_[i]->setLocalRotation(pose[i]);
  }
}

void Animator::runIKPass() {
  // By index: a handler may add components to this object.
  for (std::size_t i = 0; i < gameObject().components().size(); ++i) {
    auto* behaviour = gameObject().components()[i]->asBehaviour();
    if (behaviour && behaviour->isActiveAndEnabled()) behaviour->onAnimatorIK(0);
  }
  for (const HandChain& chain : kHandChains) solveHand(chain.goal, chain.upper, chain.lower, chain.hand);
  // Goals hold for one pass only: whoever wants them next frame sets them again.
  for (Goal& goal : goals_) goal.positionWeight = goal.rotationWeight = 0.0f;
}

void bendArmTowards(Transform& upper, Transform& lower, const Transform& hand, Vec3 target, float weight) {
  if (weight <= 0.0f) return;
  const TwoBoneChain chain{upper.position(), lower.position(), hand.position(), upper.rotation(),
                           lower.rotation()};
  const TwoBoneSolution solved = solveTwoBone(chain, target);
  const Quat upperParent = upper.parent() ? upper.parent()->rotation() : Quat::identity();
  const Quat lowerParent = lower.parent() ? lower.parent()->rotation() : Quat::identity();
  // Whatever sits between the upper bone and the lower bone's parent moves with the upper bone.
  const Quat link = chain.rootRotation.inverse() * lowerParent;
  const Quat upperLocal = normalized(upperParent.inverse() * solved.rootRotation);
  const Quat lowerLocal = normalized((solved.rootRotation * link).inverse() * solved.midRotation);
  upper.setLocalRotation(slerp(upper.localRotation(), upperLocal, weight));
  lower.setLocalRotation(slerp(lower.localRotation(), lowerLocal, weight));
}

void Animator::solveHand(IKGoal goalId, HumanBone upperBone, HumanBone lowerBone, HumanBone handBone) {
  const Goal& goal = goals_[index(goalId)];
  Transform* upper = bones_[index(upperBone)];
  Transform* lower = bones_[index(lowerBone)];
  Transform* hand = bones_[index(handBone)];
  if (!upper || !lower || !hand) return;
  bendArmTowards(*upper, *lower, *hand, goal.position, goal.positionWeight);
  if (goal.rotationWeight > 0.0f) {
    hand->setRotation(slerp(hand->rotation(), normalized(goal.rotation), goal.rotationWeight));
  }
}

}  // namespace engine
