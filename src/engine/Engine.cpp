#include "engine/Engine.h"

#include <cassert>

#include "engine/Input.h"
#include "engine/Time.h"

namespace engine {
namespace {
Engine* running = nullptr;
}

// The engine owns the process-wide state that lives and dies with it: the running engine that the
// game's scene loads reach (Engine::current()), game time and input, fresh for each engine. The
// outside world (store, device, adverts, mixer) is not the engine's: platform::ServicesScope
// installs it, for longer than the engine lives.
Engine::Engine(PhysicsWorldFactory physics) : scenes_(std::move(physics)) {
  assert(!running && "one engine at a time");
  running = this;
  Time::reset();
  Input::reset();
}

Engine::~Engine() {
  scenes_.clear();
  running = nullptr;
}

Engine& Engine::current() {
  assert(running && "no engine is running");
  return *running;
}

// The frame. Everything the game does happens in one of these steps, in this order.
void Engine::step(float unscaledDelta) {
  // 0. A scene loaded between frames (by a button handler, say) becomes current before time moves.
  settle();
  Time::advance(unscaledDelta);
  Input::beginFrame();

  if (Scene* scene = scenes_.current()) {
    // 1. Behaviours that went live since the last frame take their start step, once.
    scene->runPendingStarts();

    // 2. Physics at its fixed rate on game time: behaviours' physics steps, then the simulation,
    //    which delivers contacts and triggers.
    fixedAccumulator_ += Time::deltaTime();
    while (fixedAccumulator_ >= Time::kFixedDeltaTime) {
      fixedAccumulator_ -= Time::kFixedDeltaTime;
      scene->fixedUpdate();
      if (PhysicsWorld* physics = scene->physics()) physics->step(Time::kFixedDeltaTime);
    }

    // 3. The frame step.
    scene->update();

    // 4. The services' events (the advert SDK's), which behaviours and sequences then see.
    if (servicesStep_) servicesStep_(unscaledDelta);

    // 5. Timed sequences that are due.
    scene->scheduler().resume(Time::time());

    // 6. Animation: clip players, tweens and animation controllers with their IK pass.
    scene->animate(Time::deltaTime());

    // 7. The late-frame step, which sees the animated pose.
    scene->lateUpdate();

    // 8. Removals that are due.
    scene->flushDestroyed(Time::time());
  }

  // 9. Background loads take a step; a finished load, or one asked for during the frame, becomes
  //    the current scene.
  scenes_.advanceLoads();
  scenes_.endFrame();
}

}  // namespace engine
