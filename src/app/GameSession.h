#pragma once
// Everything one run of the game needs, set up in the right order: the progress store, the
// services context (store, device, adverts, mixer), the engine with its physics backend, the
// game's types and state, and the scene list. The window game and the scenario runner both stand
// on it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"

namespace engine {
class AudioMixer;
}
namespace platform {
class AdSdk;
}

namespace app {

struct SessionOptions {
  std::filesystem::path storeFile;
  std::vector<engine::SceneEntry> scenes;
  std::optional<std::uint64_t> seed;
  // The outside world of the front door, which keeps it alive for longer than the session: the
  // scenes still call it while they are torn down. Unset: a headless device of the session's own,
  // adverts that never fill, silence.
  platform::DeviceServices* device = nullptr;
  platform::AdSdk* ads = nullptr;
  engine::AudioMixer* mixer = nullptr;
  // The scenes' physics worlds; unset: the Bullet backend's.
  engine::PhysicsWorldFactory physics = {};
};

// Hears what a recording keeps (app/ReplayRecorder.h): each input a front door hands the game, as
// the words of a replay file's input line, and the end of each frame.
class SessionListener {
 public:
  virtual ~SessionListener() = default;
  virtual void input(std::string_view words) = 0;
  virtual void frameDone(long frame) = 0;
};

class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  ~GameSession();

  engine::Engine& engine() { return *engine_; }
  platform::PrefsStore& store() { return *store_; }

  // Starts as a device would: the first scene of the list.
  void boot();
  // Starts in the scene of that name instead (a tester's or a developer's shortcut).
  void open(const std::string& sceneName);
  void frame();  // one frame of 1/60 s, then the store writes what it changed
  // An orderly exit: everything set becomes durable. False when it could not (the "STORE:" line
  // is out): the process then must not end as a success.
  bool saveOnExit();

  // Frames stepped since the session began.
  long frames() const { return frames_; }
  // One listener at a time; null for none.
  void setListener(SessionListener* listener) { listener_ = listener; }
  // A front door's input, as the words of its replay line ("press AimPad"), before it acts.
  void noteInput(std::string_view words) {
    if (listener_) listener_->input(words);
  }

  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  // In this order: the engine goes first, then the context, then what the context points at.
  platform::HeadlessDevice headless_;  // each run starts with a device that has not quit
  std::unique_ptr<platform::PrefsStore> store_;
  platform::ServicesScope services_;
  std::unique_ptr<engine::Engine> engine_;
  SessionListener* listener_ = nullptr;
  long frames_ = 0;
};

}  // namespace app
