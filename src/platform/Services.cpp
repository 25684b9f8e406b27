#include "platform/Services.h"

#include "engine/Audio.h"

namespace platform {
namespace {

Services& installed() {
  static Services current;
  return current;
}

}  // namespace

const Services& services() { return installed(); }

// The engine cannot see this context, so the mixer also goes into the engine's own slot, which
// only this scope writes.
ServicesScope::ServicesScope(const Services& context) : previous_(installed()) {
  installed() = context;
  engine::AudioMixer::setCurrent(context.mixer);
}

ServicesScope::~ServicesScope() {
  installed() = previous_;
  engine::AudioMixer::setCurrent(previous_.mixer);
}

void ServicesScope::forget(const PrefsStore& closing) {
  if (installed().store == &closing) installed().store = nullptr;
}

}  // namespace platform
