#pragma once
// Shared by the menu tests: a fresh progress store in a folder of its own, the trace as
// "kind: text" lines, clips by name, and calls by operation name, as the scene's buttons make them.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ClipPlayer.h"
#include "engine/Reflection.h"
#include "engine/Trace.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"

namespace test {

// An empty store, active while it lives, removed with its folder afterwards.
class FreshStore {
 public:
  FreshStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slapduel-menus-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    open();
  }
  ~FreshStore() {
    installed_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  FreshStore(const FreshStore&) = delete;
  FreshStore& operator=(const FreshStore&) = delete;

  platform::PrefsStore& operator*() { return *store_; }
  platform::PrefsStore* operator->() { return store_.get(); }

 private:
  void open() {
    store_ = platform::PrefsStore::open(folder_ / "progress.db");
    platform::Services context = platform::services();
    context.store = store_.get();
    installed_.emplace(context);
  }
  std::filesystem::path folder_;
  std::unique_ptr<platform::PrefsStore> store_;
  std::optional<platform::ServicesScope> installed_;
};

// Every trace event as "kind: text" while it lives.
class Events {
 public:
  Events() {
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      lines.push_back(std::string(kind) + ": " + std::string(text));
    });
  }
  ~Events() { engine::setTraceSink({}); }
  Events(const Events&) = delete;
  Events& operator=(const Events&) = delete;

  std::vector<std::string> of(std::string_view kind) const {
    std::vector<std::string> found;
    const std::string prefix = std::string(kind) + ": ";
    for (const std::string& line : lines) {
      if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
  }
  // Since the last take.
  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

// A clip with no curves: the menus only start, turn and stop their clips.
inline std::shared_ptr<const engine::PropertyClip> namedClip(std::string name, float length = 0.3f) {
  auto clip = std::make_shared<engine::PropertyClip>();
  clip->name = std::move(name);
  clip->length = length;
  return clip;
}

inline void call(engine::Behaviour& target, std::string_view operation, engine::Value argument = {}) {
  engine::BoundCall(target, operation, std::move(argument))();
}

// A reflected field, as a script reads it.
template <class T>
T& fieldOf(engine::Behaviour& behaviour, std::string_view field) {
  const engine::FieldInfo* info = engine::TypeRegistry::instance().of(behaviour).field(field);
  if (!info) throw std::runtime_error("no field " + std::string(field));
  return *std::get<T*>(info->access(behaviour));
}

}  // namespace test
