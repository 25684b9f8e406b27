#pragma once
// The build's scene list, the current scene, and loading: at once, or in the background over
// frames with a done flag and a progress value.
//
// A scene builder is a coroutine that fills a fresh scene and yields how far it has got:
//
//   SceneBuild buildMenu(Scene& scene) {
//     makeCamera(scene);
//     co_yield 0.5f;
//     makeWidgets(scene);
//   }
//
// An immediate load runs it to its end; a background load runs one step per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "engine/compat/Coroutine.h"

namespace engine {

class SceneBuild {
 public:
  struct promise_type {
    float progress = 0.0f;
    SceneBuild get_return_object() { return SceneBuild(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float fraction) noexcept {
      progress = fraction;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  SceneBuild(SceneBuild&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  SceneBuild& operator=(SceneBuild&&) = delete;
  ~SceneBuild() {
    if (handle_) handle_.destroy();
  }

  // Runs the next step; true when the scene is complete.
  bool step();
  float progress() const { return handle_.promise().progress; }

 private:
  explicit SceneBuild(Handle h) : handle_(h) {}
  Handle handle_;
};

using SceneBuilder = std::function<SceneBuild(Scene&)>;

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

// What a background load reports while it runs.
class AsyncLoad {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  float progress_ = 0.0f;
};

class SceneManager {
 public:
  explicit SceneManager(PhysicsWorldFactory physics = {});
  ~SceneManager();

  void setSceneList(std::vector<SceneEntry> scenes);
  const std::vector<SceneEntry>& sceneList() const { return scenes_; }
  int indexOf(std::string_view name) const;  // -1 when the list has no such scene

  // Builds the scene now and parks it: the caller (a button handler, a sequence, a frame step)
  // belongs to the current scene and goes on running after this returns, so the scene is only
  // swapped where none of its code runs: at the start or end of a frame, or at swapPendingScene.
  // With no scene current there is nothing to run under it, and it becomes current at once.
  void loadScene(std::string_view name);
  std::shared_ptr<const AsyncLoad> loadSceneAsync(std::string_view name);
  std::shared_ptr<const AsyncLoad> loadSceneAsync(int buildIndex);

  Scene* current() const { return current_.get(); }
  // How far the first background load under way has come, 0 to 1 as its AsyncLoad reports it;
  // below 0 when none is under way.
  float loadingProgress() const;
  // Grows by one each time a scene becomes current, so holders of scene pointers can tell.
  std::uint64_t sceneSerial() const { return serial_; }
  void setSceneChangedListener(std::function<void(const Scene&)> listener) { changed_ = std::move(listener); }

  // Engine side.
  void advanceLoads();  // one build step for each background load
  // A scene parked by loadScene becomes current. Only where no behaviour code is running.
  void swapPendingScene();
  void endFrame();  // swaps in a parked or finished scene
  void clear();     // unloads the current scene

 private:
  struct Loading {
    std::unique_ptr<Scene> scene;
    SceneBuild build;
    std::shared_ptr<AsyncLoad> status;
    bool built = false;
    int framesBuilt = 0;  // frames ended since it was built
  };
  const SceneEntry& entry(int index) const;
  std::unique_ptr<Loading> startBuild(int index);
  bool stepOrDrop(Loading& loading);  // true when built
  void swapIn(std::unique_ptr<Scene> scene);

  PhysicsWorldFactory physics_;
  std::vector<SceneEntry> scenes_;
  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scene> ready_;  // built by an immediate load, waiting for a swap point
  std::vector<std::unique_ptr<Loading>> loads_;
  std::function<void(const Scene&)> changed_;
  bool swapping_ = false;  // the old scene's last handlers may ask for a load: it waits too
  std::uint64_t serial_ = 0;
};

class SceneError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
