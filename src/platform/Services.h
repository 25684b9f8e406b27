#pragma once
// The outside world the game's behaviours talk to, as one context: the progress store, device
// services, the advertising SDK and the sound mixer. The game session installs the real one for
// its whole life; a test installs a fake one the same way. The game reads each service where it
// always has: PrefsStore::active(), device(), adSdk(), engine::AudioMixer::current().
//
// What is not in here, and why:
// - the running engine, game time and input belong to the engine object, whose constructor
//   installs them (engine::Engine::current(), engine::Time, engine::Input);
// - the trace sink is a listener, not a service: the scenario runner listens only while its script
//   runs, a test only to what it checks, and the engine's own events reach listeners that have no
//   services at all (engine::setTraceSink);
// - the random generator is seeded once for a run (SessionOptions::seed); there is nothing to
//   hand back afterwards.

namespace engine {
class AudioMixer;
}

namespace platform {

class AdSdk;
class DeviceServices;
class PrefsStore;

// Non-owning: whoever fills it keeps every service alive for as long as it is installed. An unset
// service reads as its stand-in: a headless device, an advert network that never fills, silence;
// only the store has none ("STORE: no progress store is installed").
struct Services {
  PrefsStore* store = nullptr;
  DeviceServices* device = nullptr;
  AdSdk* ads = nullptr;
  engine::AudioMixer* mixer = nullptr;
};

// The context installed now; every service unset while no scope lives.
const Services& services();

// Installs a whole context for as long as it lives and then puts back the one it replaced, so
// scopes nest as long as they end in the reverse order they began (as locals and members do).
class ServicesScope {
 public:
  explicit ServicesScope(const Services& context);
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  friend class PrefsStore;
  // A store that closes while installed leaves the context: the game then fails loudly instead
  // of writing to a closed store.
  static void forget(const PrefsStore& closing);

  Services previous_;
};

}  // namespace platform
