#include "engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/SceneCheck.h"

namespace engine {

bool SceneBuild::step() {
  if (!handle_.done()) handle_.resume();
  return handle_.done();
}

SceneManager::SceneManager(PhysicsWorldFactory physics) : physics_(std::move(physics)) {}

SceneManager::~SceneManager() { clear(); }

void SceneManager::setSceneList(std::vector<SceneEntry> scenes) { scenes_ = std::move(scenes); }

int SceneManager::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const SceneEntry& SceneManager::entry(int index) const {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) {
    throw SceneError("SCENE: no scene at position " + std::to_string(index) + " of the scene list");
  }
  return scenes_[static_cast<std::size_t>(index)];
}

std::unique_ptr<SceneManager::Loading> SceneManager::startBuild(int index) {
  const SceneEntry& e = entry(index);
  auto scene = std::make_unique<Scene>(e.name, physics_ ? physics_() : nullptr);
  SceneBuild build = checkedBuild(*scene, e.build(*scene));
  return std::unique_ptr<Loading>(
      new Loading{std::move(scene), std::move(build), std::make_shared<AsyncLoad>()});
}

void SceneManager::loadScene(std::string_view name) {
  const int index = indexOf(name);
  if (index < 0) throw SceneError("SCENE: no scene named \"" + std::string(name) + "\" in the scene list");
  auto loading = startBuild(index);
  while (!loading->build.step()) {
  }
  // A scene loaded at once replaces any background load still under way.
  loads_.clear();
  ready_ = std::move(loading->scene);
  if (!current_ && !swapping_) swapPendingScene();
}

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
  const int index = indexOf(name);
  if (index < 0) throw SceneError("SCENE: no scene named \"" + std::string(name) + "\" in the scene list");
  return loadSceneAsync(index);
}

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
  auto loading = startBuild(buildIndex);
  auto status = loading->status;
  loads_.push_back(std::move(loading));
  return status;
}

void SceneManager::advanceLoads() {
  for (auto& loading : loads_) {
    if (loading->built) continue;
    if (stepOrDrop(*loading)) {
      loading->built = true;
      loading->status->progress_ = 0.9f;
    } else {
      // The last tenth is the swap itself, as a load that is built but not yet shown.
      loading->status->progress_ = 0.9f * std::clamp(loading->build.progress(), 0.0f, 1.0f);
    }
  }
}

// A build that threw has run to its end, so the next step would read it as built and swap its
// half-made scene in: the load goes, and the exception goes on to the frame's caller.
bool SceneManager::stepOrDrop(Loading& loading) {
  try {
    return loading.build.step();
  } catch (...) {
    std::erase_if(loads_, [&loading](const std::unique_ptr<Loading>& l) { return l.get() == &loading; });
    throw;
  }
}

float SceneManager::loadingProgress() const {
  return loads_.empty() ? -1.0f : loads_.front()->status->progress();
}

void SceneManager::swapPendingScene() {
  if (ready_) swapIn(std::move(ready_));
}

void SceneManager::endFrame() {
  swapPendingScene();
  // A built scene stays behind the old one for one whole frame, so a loader's 100% is drawn, then
  // becomes current; the first such load wins, later ones wait for their own frame.
  constexpr int kFramesShownBuilt = 2;
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    Loading& loading = **it;
    if (!loading.built || ++loading.framesBuilt <= kFramesShownBuilt) continue;
    loading.status->progress_ = 1.0f;
    loading.status->done_ = true;
    auto scene = std::move(loading.scene);
    loads_.erase(it);
    swapIn(std::move(scene));
    break;
  }
}

void SceneManager::swapIn(std::unique_ptr<Scene> scene) {
  swapping_ = true;
  current_.reset();  // the old scene's behaviours are gone before the new ones wake
  swapping_ = false;
  current_ = std::move(scene);
  ++serial_;
  current_->activate();
  if (changed_) changed_(*current_);
}

void SceneManager::clear() {
  loads_.clear();
  ready_.reset();
  swapping_ = true;
  current_.reset();
  swapping_ = false;
}

}  // namespace engine
