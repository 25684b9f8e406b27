#include "app/GameSession.h"

#include <random>

#include "ads/AdvertEventListener.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/registry/GameTypes.h"
#include "state/GameConstants.h"

namespace app {

GameSession::GameSession(SessionOptions options)
    : store_(platform::PrefsStore::open(options.storeFile)),
      services_({.store = store_.get(),
                 .device = options.device ? options.device : &headless_,
                 .ads = options.ads,
                 .mixer = options.mixer}),
      engine_(std::make_unique<engine::Engine>(options.physics ? std::move(options.physics)
                                                               : platform::makeBulletWorld)) {
  registerGameTypes();
  GameConstants::ResetToLaunchValues();
  engine::Random::seed(options.seed.value_or(std::random_device{}()));
  engine_->scenes().setSceneList(std::move(options.scenes));
  engine_->scenes().setSceneChangedListener(
      [](const engine::Scene& scene) { engine::trace("scene", scene.name()); });
  engine_->setServicesStep(&AdvertEventListener::pumpSdk);
}

// The members' order has the engine go first: its scenes still save and stop sounds as they go.
GameSession::~GameSession() = default;

void GameSession::boot() {
  const auto& list = engine_->scenes().sceneList();
  if (list.empty()) throw engine::SceneError("SCENE: the scene list is empty");
  engine_->scenes().loadScene(list.front().name);
}

void GameSession::open(const std::string& sceneName) { engine_->scenes().loadScene(sceneName); }

// What a frame changed is on disk before the next one: a game killed after a win keeps it.
void GameSession::frame() {
  engine_->step(kFrameSeconds);
  store_->flushChanges();
  ++frames_;
  if (listener_) listener_->frameDone(frames_);
}

bool GameSession::saveOnExit() { return store_->save(); }

}  // namespace app
