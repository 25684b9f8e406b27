#pragma once
// Timed sequences: behaviour methods that run in steps with waits in game time between them.
//
//   Sequence GameOverScript::LvlCompleteDelay() {
//     co_await wait(1.5f);
//     ...
//   }
//   startSequence(LvlCompleteDelay());
//
// A sequence belongs to the behaviour that started it and is destroyed with it. Waits count game
// time, so a time scale of 0 holds them; nextFrame() resumes on the next frame whatever the scale.

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/compat/Coroutine.h"

namespace engine {

class Behaviour;
class Scheduler;

class Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    double resumedAt = -1.0;  // the wake time that resumed it, so chained waits carry the remainder
    std::coroutine_handle<> continuation;  // a parent awaiting this sequence
    bool stopped = false;  // on an outermost sequence stopped while it runs: it ends at its next wait

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // A finished sequence stays suspended: whoever resumed it goes on with its parent (Scheduler::run
    // or the parent's own await_suspend), so no resume needs a tail call.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // no exceptions on the frame path
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  ~Sequence();

  // Awaiting a sequence runs it as a step of the awaiting one: at once, inside await_suspend; the
  // parent goes on there if the child ends without waiting, and from Scheduler::run once a child
  // that waited ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> parent) noexcept;
  void await_resume() noexcept {}

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return WaitSeconds{seconds}; }
inline NextFrame nextFrame() { return {}; }

// Holds every suspended sequence of one scene. A waiting sequence sits in a heap ordered by its
// wake time, so a frame costs one look at the earliest, however many wait.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  void start(Behaviour& owner, Sequence sequence, double now);
  // Resumes the sequences due at game time `now`, then those that asked for the next frame.
  void resume(double now);
  // Destroys the owner's suspended sequences, those due later in a resume pass under way included;
  // one that is running now ends when it next waits.
  void cancelOwnedBy(const Behaviour& owner);
  void clear();  // destroys every suspended sequence
  std::size_t size() const { return timed_.size() + nextFrame_.size(); }

 private:
  friend struct WaitSeconds;
  friend struct NextFrame;

  struct Timed {
    double wakeAt;
    std::uint64_t order;  // first come, first resumed at equal wake times
    Sequence::Handle handle;
  };
  void addTimed(Sequence::Handle h, double wakeAt);
  void addNextFrame(Sequence::Handle h) { nextFrame_.push_back(h); }
  void run(Sequence::Handle h, double resumedAt);

  std::vector<Timed> timed_;  // a min-heap on (wakeAt, order)
  std::vector<Sequence::Handle> nextFrame_;
  std::vector<Sequence::Handle> resuming_;  // the next-frame ones of the pass under way
  std::vector<Sequence::Handle> running_;   // outermost sequences being run, innermost call last
  std::uint64_t nextOrder_ = 0;
  double now_ = 0.0;
  bool resumingTimed_ = false;
  std::vector<Timed> deferred_;  // woken again within the same pass: they wait for the next frame
};

template <class P>
bool Sequence::await_suspend(std::coroutine_handle<P> parent) noexcept {
  auto& child = handle_.promise();
  auto& mine = parent.promise();
  child.scheduler = mine.scheduler;
  child.owner = mine.owner;
  child.resumedAt = mine.resumedAt;
  child.continuation = parent;
  handle_.resume();
  return !handle_.done();  // a child that waits holds the parent until it ends
}

}  // namespace engine
