#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace platform {
namespace {

using Handler = void (engine::Behaviour::*)(const engine::Collision&);

// [trigger][phase]
constexpr Handler kHandlers[2][3] = {
    {&engine::Behaviour::onCollisionEnter, &engine::Behaviour::onCollisionStay,
     &engine::Behaviour::onCollisionExit},
    {&engine::Behaviour::onTriggerEnter, &engine::Behaviour::onTriggerStay,
     &engine::Behaviour::onTriggerExit},
};

void callBehaviours(engine::GameObject& self, engine::GameObject& other, Handler handler) {
  if (!self.hearsContacts()) return;
  const engine::Collision collision{&other};
  // By index: a handler may add components.
  for (std::size_t i = 0; i < self.components().size(); ++i) {
    auto* b = self.components()[i]->asBehaviour();
    if (b && b->isActiveAndEnabled()) (b->*handler)(collision);
  }
}

}  // namespace

void ContactTracker::touch(engine::GameObject& a, engine::GameObject& b, bool trigger) {
  // Lower address first, so the same two objects reported in either order give one pair.
  if (&b < &a) {
    current_.push_back({&b, &a, trigger});
  } else {
    current_.push_back({&a, &b, trigger});
  }
}

void ContactTracker::endStep() {
  // The merge below, unique and the binary search in touching() all need sorted pairs.
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  events_.clear();
  auto before = touching_.begin();
  auto now = current_.begin();
  // Walks both sorted lists together: P, Q before and Q, R now queue exit P, stay Q, enter R.
  while (before != touching_.end() || now != current_.end()) {
    if (now == current_.end() || (before != touching_.end() && *before < *now)) {
      events_.push_back({*before++, ContactPhase::Exit});
    } else if (before == touching_.end() || *now < *before) {
      events_.push_back({*now++, ContactPhase::Enter});
    } else {
      events_.push_back({*now++, ContactPhase::Stay});
      ++before;
    }
  }
  touching_.swap(current_);
}

void ContactTracker::objectLeft(engine::GameObject& object) {
  std::erase_if(touching_, [&](const ContactPair& p) {
    if (p.a != &object && p.b != &object) return false;
    // A pair that ends before its enter was delivered never began for anyone.
    if (!enterQueued(p)) events_.push_back({p, ContactPhase::Exit});
    return true;
  });
  // Inside a handler this returns at once, and the drain already running reaches the exits just
  // queued.
  drain();
}

void ContactTracker::forgetObject(const engine::GameObject* object) {
  auto involves = [object](const ContactPair& p) { return p.a == object || p.b == object; };
  std::erase_if(touching_, involves);
  // Blanked, not erased, so next_ keeps its place in a running drain, which skips pairs without an
  // object.
  for (Event& e : events_) {
    if (involves(e.pair)) e.pair = {};
  }
}

void ContactTracker::drain() {
  if (draining_) return;
  draining_ = true;
  for (next_ = 0; next_ < events_.size(); ++next_) {
    const Event e = events_[next_];  // a copy: handlers may grow the queue
    if (!e.pair.a) continue;
    // An earlier handler may have taken one of the two out of the world, which ended the pair.
    if (e.phase != ContactPhase::Exit && !touching(e.pair)) continue;
    deliver(e.pair, e.phase);
  }
  events_.clear();
  next_ = 0;
  draining_ = false;
}

bool ContactTracker::enterQueued(const ContactPair& pair) const {
  // During a drain, the event at next_ is already being delivered, so its enter counts as begun
  // and the pair still gets an exit.
  for (std::size_t i = draining_ ? next_ + 1 : 0; i < events_.size(); ++i) {
    if (events_[i].phase == ContactPhase::Enter && events_[i].pair == pair) return true;
  }
  return false;
}

bool ContactTracker::touching(const ContactPair& pair) const {
  return std::binary_search(touching_.begin(), touching_.end(), pair);
}

void ContactTracker::deliver(const ContactPair& pair, ContactPhase phase) {
  const Handler handler = kHandlers[pair.trigger ? 1 : 0][static_cast<int>(phase)];
  callBehaviours(*pair.a, *pair.b, handler);
  callBehaviours(*pair.b, *pair.a, handler);
}

}  // namespace platform
