#include "platform/ads/MainThreadQueue.h"

#include <utility>

namespace platform {

void MainThreadQueue::post(Task task) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // Outside the lock: a task may post again, and the producers must not wait on the game.
  for (auto& task : batch) task();
  return batch.size();
}

}  // namespace platform
