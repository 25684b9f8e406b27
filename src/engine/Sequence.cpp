#include "engine/Sequence.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// std heap functions build a max-heap; invert to keep the earliest on top.
bool later(const auto& a, const auto& b) {
  return a.wakeAt != b.wakeAt ? a.wakeAt > b.wakeAt : a.order > b.order;
}

// The outermost sequence of a chain of awaited ones is the one the scheduler owns.
Sequence::Handle root(Sequence::Handle h) {
  while (h.promise().continuation) {
    h = Sequence::Handle::from_address(h.promise().continuation.address());
  }
  return h;
}

}  // namespace

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  if (root(h).promise().stopped) return;  // not queued: Scheduler::run frees it when it returns
  const double base = p.resumedAt >= 0.0 ? p.resumedAt : p.scheduler->now_;
  p.scheduler->addTimed(h, base + static_cast<double>(seconds));
}

void NextFrame::await_suspend(Sequence::Handle h) const {
  if (root(h).promise().stopped) return;
  h.promise().scheduler->addNextFrame(h);
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
  for (auto& t : timed_) root(t.handle).destroy();
  for (auto& t : deferred_) root(t.handle).destroy();
  for (auto h : nextFrame_) root(h).destroy();
  timed_.clear();
  deferred_.clear();
  nextFrame_.clear();
}

void Scheduler::start(Behaviour& owner, Sequence sequence, double now) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  h.promise().scheduler = this;
  h.promise().owner = &owner;
  const double saved = now_;
  now_ = now;
  run(h, -1.0);
  now_ = saved;
}

void Scheduler::addTimed(Sequence::Handle h, double wakeAt) {
  Timed entry{wakeAt, nextOrder_++, h};
  if (resumingTimed_ && wakeAt <= now_) {
    deferred_.push_back(entry);
    return;
  }
  timed_.push_back(entry);
  std::push_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return later(a, b); });
}

void Scheduler::run(Sequence::Handle h, double resumedAt) {
  // The whole chain of awaiting sequences resumes at this time: a parent that goes on after its
  // child ends carries the same remainder.
  Sequence::Handle outer = h;
  for (;;) {
    outer.promise().resumedAt = resumedAt;
    if (!outer.promise().continuation) break;
    outer = Sequence::Handle::from_address(outer.promise().continuation.address());
  }
  running_.push_back(outer);
  // A child that ends hands on to the parent awaiting it, up the chain until one waits. The
  // child's frame belongs to the Sequence object the parent awaited: resuming the parent frees it.
  for (Sequence::Handle current = h;;) {
    current.resume();
    if (!current.done() || !current.promise().continuation) break;
    current = Sequence::Handle::from_address(current.promise().continuation.address());
  }
  running_.pop_back();
  // A finished or stopped outermost sequence frees its frame (and its children's); a suspended
  // one has queued itself.
  if (outer.done() || outer.promise().stopped) outer.destroy();
}

void Scheduler::resume(double now) {
  now_ = now;
  // Only those that asked before this pass: a sequence asking during it waits a whole frame.
  resuming_.swap(nextFrame_);
  resumingTimed_ = true;
  auto cmp = [](auto& a, auto& b) { return later(a, b); };
  // Frame times are sums of float steps; a wait due within a microsecond of now is due now.
  constexpr double kSlack = 1e-6;
  while (!timed_.empty() && timed_.front().wakeAt <= now + kSlack) {
    std::pop_heap(timed_.begin(), timed_.end(), cmp);
    Timed due = timed_.back();
    timed_.pop_back();
    run(due.handle, due.wakeAt);
  }
  resumingTimed_ = false;
  for (auto& entry : deferred_) {
    timed_.push_back(entry);
    std::push_heap(timed_.begin(), timed_.end(), cmp);
  }
  deferred_.clear();

  // By index: a sequence may stop others of this pass, which leaves a null in their place.
  for (std::size_t i = 0; i < resuming_.size(); ++i) {
    if (Sequence::Handle h = std::exchange(resuming_[i], {})) run(h, -1.0);
  }
  resuming_.clear();
}

void Scheduler::cancelOwnedBy(const Behaviour& owner) {
  auto owned = [&owner](Sequence::Handle h) { return h.promise().owner == &owner; };
  auto dropTimed = [&](std::vector<Timed>& list) {
    auto it = std::remove_if(list.begin(), list.end(), [&](const Timed& t) {
      if (!owned(t.handle)) return false;
      root(t.handle).destroy();
      return true;
    });
    list.erase(it, list.end());
  };
  dropTimed(timed_);
  dropTimed(deferred_);
  std::make_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return later(a, b); });
  auto it = std::remove_if(nextFrame_.begin(), nextFrame_.end(), [&](Sequence::Handle h) {
    if (!owned(h)) return false;
    root(h).destroy();
    return true;
  });
  nextFrame_.erase(it, nextFrame_.end());
  // The pass under way walks these; it skips the emptied places.
  for (Sequence::Handle& h : resuming_) {
    if (h && owned(h)) {
      root(h).destroy();
      h = {};
    }
  }
  // Running ones cannot be freed under their own feet.
  for (Sequence::Handle h : running_) {
    if (owned(h)) h.promise().stopped = true;
  }
}

}  // namespace engine
