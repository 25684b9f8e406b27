#pragma once
// Device input that the game polls: the back key and named virtual buttons. A press queued
// between frames goes down in the next frame and is up again after it.

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Input {
 public:
  static bool backKeyDown() { return backDown_; }
  static bool getButtonDown(std::string_view name) { return buttonsDown_.find(name) != buttonsDown_.end(); }

  // Platform side.
  static void queueBackKey() { backQueued_ = true; }
  static void queueButton(std::string name) { buttonsQueued_.insert(std::move(name)); }
  static void beginFrame();
  static void reset();

 private:
  static inline bool backQueued_ = false;
  static inline bool backDown_ = false;
  static inline std::set<std::string, std::less<>> buttonsQueued_;
  static inline std::set<std::string, std::less<>> buttonsDown_;
};

}  // namespace engine
