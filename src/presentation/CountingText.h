#pragma once
// A number that counts to its new value instead of jumping: it shows `source`'s number in its own
// text, laid over the source, and runs up (or down) to each new value the game writes there, held
// while an advert covers the picture. It only reads the game's texts.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Text;
}

namespace presentation {

class CountingText : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(CountingText)
 public:
  engine::Text* source = nullptr;
  engine::Text* shown = nullptr;
  // Optional: an amount the source's first value already holds (a booked reward), which then
  // counts in from below instead of showing at once.
  engine::Text* countedIn = nullptr;

  static constexpr float kCountSeconds = 0.9f;

  void update() override;

  static void describe(engine::TypeBuilder<CountingText>& type);

 private:
  void countTo(long from, long to);

  std::string seen_;
  bool counting_ = false;
  long from_ = 0, to_ = 0;
  float at_ = 0.0f;
};

}  // namespace presentation
