#pragma once
// Everything one run of the game needs, set up in the right order: the progress store, the
// engine with its physics backend, the game's types and state, and the scene list. The window
// game and the scenario runner both stand on it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"

namespace app {

struct SessionOptions {
  std::filesystem::path storeFile;
  std::vector<engine::SceneEntry> scenes;
  std::optional<std::uint64_t> seed;
};

class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  // With the scenes' physics worlds made by `physics` instead of the Bullet backend's factory.
  GameSession(SessionOptions options, engine::PhysicsWorldFactory physics);
  ~GameSession();

  engine::Engine& engine() { return *engine_; }
  platform::PrefsStore& store() { return *store_; }

  // Starts as a device would: the first scene of the list.
  void boot();
  void frame();  // one frame of 1/60 s
  // An orderly exit: everything set becomes durable.
  void saveOnExit();

  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  platform::HeadlessDevice device_;  // each run starts with a device that has not quit
  std::unique_ptr<platform::PrefsStore> store_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
