#pragma once
// Which objects touch, step to step, and the enter/stay/exit calls that follow from it.
// Pairs are kept per object pair, so an object whose Bullet bodies are rebuilt keeps its contacts.

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

namespace platform {

struct ContactPair {
  engine::GameObject* a;  // the lower address of the two
  engine::GameObject* b;
  bool trigger;
  auto operator<=>(const ContactPair&) const = default;
};

enum class ContactPhase { Enter, Stay, Exit };

class ContactTracker {
 public:
  void beginStep() { current_.clear(); }
  void touch(engine::GameObject& a, engine::GameObject& b, bool trigger);
  // Compares this step's pairs with the last step's and queues the calls.
  void endStep();
  // Delivers the queued calls. Bullet is not being walked any more, so handlers may change the world.
  void dispatch() { drain(); }
  // The object has no body left in the world: its pairs end now, or after the call being delivered.
  void objectLeft(engine::GameObject& object);
  // The object is being destroyed: drop its pairs without calling anyone.
  void forgetObject(const engine::GameObject* object);

 private:
  struct Event {
    ContactPair pair;
    ContactPhase phase;
  };
  bool touching(const ContactPair& pair) const;
  bool enterQueued(const ContactPair& pair) const;
  // Handlers may end pairs; the exits they cause join the end of the queue, so every object
  // hears enter before exit and no call runs inside another.
  void drain();
  static void deliver(const ContactPair& pair, ContactPhase phase);

  std::vector<ContactPair> touching_;  // sorted
  std::vector<ContactPair> current_;
  std::vector<Event> events_;
  std::size_t next_ = 0;  // the next queued call to deliver
  bool draining_ = false;
};

}  // namespace platform
