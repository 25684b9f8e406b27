#pragma once
// Two-bone inverse kinematics (upper arm, forearm, hand) in world space. The solver only answers
// where the two bones should point; the animator writes the answer into the transforms.

#include "engine/Math.h"

namespace engine {

struct TwoBoneChain {
  Vec3 root, mid, end;             // joint positions: shoulder, elbow, wrist
  Quat rootRotation, midRotation;  // world rotations of the upper and the lower bone
};

struct TwoBoneSolution {
  Quat rootRotation, midRotation;  // new world rotations of the upper and the lower bone
};

// Bends the chain in the plane of its current elbow so the end reaches `target`. A target out
// of reach straightens the chain towards it; one too close folds it as far as the bones allow.
TwoBoneSolution solveTwoBone(const TwoBoneChain& chain, Vec3 target);

}  // namespace engine
