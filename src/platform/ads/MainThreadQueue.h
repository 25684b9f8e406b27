#pragma once
// Hands work from any thread to the main thread, which runs it between frames.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task);  // any thread

  // Main thread: runs, in posting order, what was posted before the call; tasks posted while it
  // runs wait for the next drain. Returns how many ran.
  std::size_t drain();

 private:
  std::mutex mutex_;
  std::vector<Task> pending_;
};

}  // namespace platform
