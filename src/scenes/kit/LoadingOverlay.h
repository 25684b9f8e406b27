#pragma once
// The loading overlay every menu and gameplay scene carries: a full-screen cover with a bar and a
// percentage, on its own canvas above every other, hidden until a loader shows it.

#include "engine/Scene.h"

class LoadingScript;

namespace scenes {

LoadingScript& buildLoadingOverlay(engine::Scene& scene);

}  // namespace scenes
