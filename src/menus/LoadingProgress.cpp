#include "menus/LoadingProgress.h"

#include <algorithm>

#include "engine/Debug.h"
#include "menus/LoadingScript.h"

namespace {
// A background load reports 0.9 once its work is done and only activation is left.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void writeLoadingProgress(LoadingScript& overlay, float loadProgress) {
  // In floats, as the load reports them: 0.45f is exactly half of 0.9f, so it reads 50%, not 49%.
  const float fraction = std::clamp(loadProgress / kLoadedProgress, 0.0f, 1.0f);
  overlay.loadingfillbar->fillAmount = fraction;
  overlay.progress->text = engine::toText(static_cast<int>(fraction * 100.0f)) + "%";
}

engine::Sequence showLoadingProgress(LoadingScript& overlay, std::shared_ptr<const engine::AsyncLoad> load) {
  while (!load->isDone()) {
    writeLoadingProgress(overlay, load->progress());
    co_await engine::nextFrame();
  }
}
