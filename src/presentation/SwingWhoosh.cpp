#include "presentation/SwingWhoosh.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Animation.h"
#include "engine/Audio.h"

namespace presentation {
namespace {

// The player's three swings and the opponent's one.
constexpr std::array<std::string_view, 3> kSwings = {"Slap", "Slap1", "Slap2"};

bool swinging(const engine::Animator& animator) {
  if (!animator.isActiveAndEnabled()) return false;
  for (std::string_view state : kSwings) {
    if (animator.isInState(state)) return true;
  }
  return false;
}

}  // namespace

void SwingWhoosh::update() {
  swinging_.resize(fighters.size(), false);
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    const bool now = swinging(*fighters[i]);
    if (now && !swinging_[i]) source->playOneShot(*whoosh);
    swinging_[i] = now;
  }
}

void SwingWhoosh::describe(engine::TypeBuilder<SwingWhoosh>& type) {
  type.field("source", &SwingWhoosh::source)
      .field("fighters", &SwingWhoosh::fighters)
      .check([](const SwingWhoosh& w) { return w.whoosh ? std::string{} : "whoosh is not set"; });
}

}  // namespace presentation
