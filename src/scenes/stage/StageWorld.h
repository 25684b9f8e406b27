#pragma once
// The driving stage's world: the ground with the ravine cut into it, the road and its markings,
// the surroundings (StageSurroundings.cpp), the tunnel, the stunt ramp, the bridge, the pendulum, the props
// to knock over, the zones the car's behaviours react to ("Fall", "Stunt", "Destination", the tunnel's mouth)
// and the finish gate ("Environment"). Places come from StageLayout.h.

#include "engine/Scene.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

struct StageWorld {
  engine::GameObject* root = nullptr;
  engine::Transform* startPoint = nullptr;     // where the distance to the finish is measured from
  engine::GameObject* tunnelZone = nullptr;    // the trigger at the tunnel's mouth
  engine::GameObject* tunnelCamera = nullptr;  // a view inside the tunnel, unused while driving
  engine::GameObject* finish = nullptr;        // the gate's barrier, tagged "Environment"
  engine::GameObject* pendulum = nullptr;      // the swinging weight, tagged "Pendulum"
};

StageWorld buildStageWorld(engine::Scene& scene);

// Fences, lamps, signs, trees, houses, the town and hills: drawn, never in the way.
void buildStageSurroundings(engine::Scene& scene, engine::GameObject& root);

// The props along the road, each a body of its own tagged as StageLayout's table says.
void buildStageProps(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scenes
