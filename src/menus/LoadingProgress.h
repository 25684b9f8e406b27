#pragma once
// The progress display every background load with a bar shares: polls the load once per frame and
// writes the overlay's bar and percentage until the load reports done.

#include <memory>

#include "engine/SceneManager.h"
#include "engine/Sequence.h"

class LoadingScript;

// One frame of the display: the bar at the load's progress over 0.9, clamped to 0..1, and the
// percentage rounded down ("33%").
void writeLoadingProgress(LoadingScript& overlay, float loadProgress);

// `load` is already started by the caller; await it inside the caller's sequence.
engine::Sequence showLoadingProgress(LoadingScript& overlay, std::shared_ptr<const engine::AsyncLoad> load);
