#pragma once
// A fixture on the whole game as the front doors put it together: the game's types, the real
// scene list and a fresh store, with the seed and the outside world the test chooses. Its set-up
// opens the session, loads a scene and runs it in game time.
//
// The session closes at the end of each test, before the fixture's own members go: the adverts,
// device or mixer a test hands in must outlive it. A fixture with a TearDown of its own calls this
// one.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/GameSession.h"
#include "engine/Scene.h"
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"

namespace test {

// What of the outside world a test hands the game; unset, the session's own.
struct GameWorld {
  platform::DeviceServices* device = nullptr;
  platform::AdSdk* ads = nullptr;
  engine::AudioMixer* mixer = nullptr;
};

class GameSessionTest : public ::testing::Test {
 protected:
  void TearDown() override { session_.reset(); }

  void openGame(std::uint64_t seed, GameWorld world = {}) {
    registerGameTypes();
    session_ = std::make_unique<app::GameSession>(app::SessionOptions{.storeFile = store_.file(),
                                                                      .scenes = scenes::gameScenes(),
                                                                      .seed = seed,
                                                                      .device = world.device,
                                                                      .ads = world.ads,
                                                                      .mixer = world.mixer});
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  engine::Scene& scene() { return *session_->engine().scene(); }

  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
};

}  // namespace test
