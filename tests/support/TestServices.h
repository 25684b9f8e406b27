#pragma once
// A fake outside world for one test, installed for as long as it lives the way the game session
// installs the real one: a fresh progress store in a temporary folder, a headless device that
// records its calls, a silent mixer that logs what it plays, and a recorder of every trace event.
// Adverts go to the SDK the test hands in (the simulated network, say), else to none.
//
// Keep it ahead of the engine among a fixture's members: scenes still reach the store and the
// mixer while they are torn down.

#include <memory>

#include "engine/SilentMixer.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"
#include "platform/TempStore.h"
#include "support/TraceRecorder.h"

namespace platform {
class AdSdk;
}

namespace test {

class TestServices {
 public:
  explicit TestServices(platform::AdSdk* ads = nullptr)
      : store_(platform::PrefsStore::open(folder_.file())),
        scope_({.store = store_.get(), .device = &device_, .ads = ads, .mixer = &mixer_}) {}
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  platform::PrefsStore& store() { return *store_; }
  platform::HeadlessDevice& device() { return device_; }
  engine::SilentMixer& mixer() { return mixer_; }
  TraceRecorder& trace() { return trace_; }
  const TraceRecorder& trace() const { return trace_; }

 private:
  platform::TempStore folder_;
  std::unique_ptr<platform::PrefsStore> store_;
  platform::HeadlessDevice device_;
  engine::SilentMixer mixer_{engine::SilentMixer::Log::Kept};
  TraceRecorder trace_;
  platform::ServicesScope scope_;
};

}  // namespace test
