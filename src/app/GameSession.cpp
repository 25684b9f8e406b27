#include "app/GameSession.h"

#include <random>

#include "engine/Random.h"
#include "engine/Trace.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/GameTypes.h"
#include "state/GameConstants.h"

namespace app {

GameSession::GameSession(SessionOptions options)
    : GameSession(std::move(options), platform::makeBulletWorld) {}

GameSession::GameSession(SessionOptions options, engine::PhysicsWorldFactory physics)
    : store_(platform::PrefsStore::open(options.storeFile)) {
  platform::PrefsStore::setActive(store_.get());
  platform::setDevice(&device_);
  engine_ = std::make_unique<engine::Engine>(std::move(physics));
  registerGameTypes();
  GameConstants::ResetToLaunchValues();
  engine::Random::seed(options.seed.value_or(std::random_device{}()));
  engine_->scenes().setSceneList(std::move(options.scenes));
  engine_->scenes().setSceneChangedListener(
      [](const engine::Scene& scene) { engine::trace("scene", scene.name()); });
}

GameSession::~GameSession() {
  engine_.reset();
  platform::setDevice(nullptr);
  platform::PrefsStore::setActive(nullptr);
}

void GameSession::boot() {
  const auto& list = engine_->scenes().sceneList();
  if (list.empty()) throw engine::SceneError("SCENE: the scene list is empty");
  engine_->scenes().loadScene(list.front().name);
}

void GameSession::frame() { engine_->step(kFrameSeconds); }

void GameSession::saveOnExit() { store_->save(); }

}  // namespace app
