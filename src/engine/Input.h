#pragma once
// Device input that the game polls: the back key and named virtual buttons. A press queued
// between frames goes down in the next frame and is up again after it.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class Key { Left, Right, Up, Down };

struct PointerState {
  bool held = false;
  float x = 0.0f, y = 0.0f;
};

class Input {
 public:
  static bool keyHeld(Key key) { return keysHeld_[static_cast<int>(key)]; }
  static PointerState pointer() { return pointer_; }
  static std::optional<float> tilt() { return tilt_; }
  static void setKeyHeld(Key key, bool held) { keysHeld_[static_cast<int>(key)] = held; }
  static void setPointer(PointerState state) { pointer_ = state; }
  static void setTilt(std::optional<float> tilt) { tilt_ = tilt; }

  static bool backKeyDown() { return backDown_; }
  static bool getButtonDown(std::string_view name) { return buttonsDown_.find(name) != buttonsDown_.end(); }

  // Platform side.
  static void queueBackKey() { backQueued_ = true; }
  static void queueButton(std::string name) { buttonsQueued_.insert(std::move(name)); }
  static void beginFrame();
  static void reset();

 private:
  static inline bool keysHeld_[4] = {};
  static inline PointerState pointer_;
  static inline std::optional<float> tilt_;
  static inline bool backQueued_ = false;
  static inline bool backDown_ = false;
  static inline std::set<std::string, std::less<>> buttonsQueued_;
  static inline std::set<std::string, std::less<>> buttonsDown_;
};

}  // namespace engine
