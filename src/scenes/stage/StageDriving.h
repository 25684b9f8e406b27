#pragma once
// The player's part of the driving stage: the walker beside the car with the joystick, the car's
// driver with the controls of each steering mode, the seat that swaps between them, the camera
// that follows whichever is in play, and the radar.

#include "engine/Scene.h"

namespace scenes {

struct StageObjects;

void buildStageDriving(engine::Scene& scene, const StageObjects& stage);

}  // namespace scenes
