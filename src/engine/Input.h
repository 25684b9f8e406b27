#pragma once
// Device input that the game polls: the back key and named virtual buttons, queued (a press
// queued between frames goes down in the next frame and is up again after it); and held state
// that lasts as long as the device says: the steering keys, the pointer and the tilt.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Input {
 public:
  enum class Key { Left, Right, Up, Down };

  // Where the pointer (the mouse, or the first finger down) is, in the canvas's reference pixels
  // (1920 x 1080, origin top-left, y down); held while the button or finger is down.
  struct PointerState {
    bool held = false;
    float x = 0, y = 0;
  };

  static bool backKeyDown() { return backDown_; }
  static bool getButtonDown(std::string_view name) { return buttonsDown_.find(name) != buttonsDown_.end(); }
  static bool keyHeld(Key key) { return keysHeld_[index(key)]; }
  static PointerState pointer() { return pointer_; }
  // Sideways tilt of the device, -1 (left side down) to 1; none without an accelerometer.
  static std::optional<float> tilt() { return tilt_; }

  // Platform side.
  static void queueBackKey() { backQueued_ = true; }
  static void queueButton(std::string name) { buttonsQueued_.insert(std::move(name)); }
  static void setKeyHeld(Key key, bool held) { keysHeld_[index(key)] = held; }
  static void setPointer(PointerState state) { pointer_ = state; }
  static void setTilt(std::optional<float> tilt) { tilt_ = tilt; }
  static void beginFrame();
  static void reset();

 private:
  static constexpr int index(Key key) { return static_cast<int>(key); }

  static inline bool backQueued_ = false;
  static inline bool backDown_ = false;
  static inline std::set<std::string, std::less<>> buttonsQueued_;
  static inline std::set<std::string, std::less<>> buttonsDown_;
  static inline bool keysHeld_[4] = {};
  static PointerState pointer_;  // defined in Input.cpp: its type is not complete in here
  static inline std::optional<float> tilt_;
};

}  // namespace engine
