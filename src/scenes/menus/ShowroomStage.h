#pragma once
// The fighter screen's stage: red curtains behind the plinth, a truss with the spotlight that
// pools on it, footlights along the stage's lip, and lit signs on the back wall, so the fighter
// stands in a show and not in the dark.

#include "engine/Math.h"
#include "engine/Scene.h"

namespace scenes {

void dressShowroomStage(engine::Scene& scene, engine::GameObject& room, engine::Vec3 standAt);

}  // namespace scenes
