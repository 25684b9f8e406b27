#pragma once
// What both fighters do alike: the hit effect at a face, the health text, the raised slapping
// arm, the knock-out push and the hands resting on the table.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
struct Prefab;
}  // namespace engine

class SoundManagerScript;

namespace duel {

// A copy of `effect` appears at `face` and stays there when the face moves on; it is removed
// 2 s later. The device buzzes when vibration is on, and the horn sounds.
void spawnSlapEffect(engine::GameObject& face, const engine::Prefab& effect, SoundManagerScript& sounds);

// A health value as the bars' labels show it: never below 0.
std::string healthText(float health);

// Runs after the animation has posed the arm, so the offset lifts the pose of this frame.
void raiseArm(engine::Transform& arm, engine::Vec3 eulerOffset);

// The knock-out shove on the head's body: forward, hard to one side, and up, in world axes.
void pushHead(engine::Transform& head, engine::Vec3 side);

// Both hands onto the rest points [right, left] at `weight`, position and rotation alike.
void restHandsOnTable(engine::Animator& animator, const std::vector<engine::GameObject*>& restPoints,
                      int weight);

}  // namespace duel
