#include "presentation/ChosenMark.h"

#include "engine/GameObject.h"
#include "platform/PrefsStore.h"

namespace presentation {

void ChosenMark::update() {
  // The store starts with the key empty, which the game reads as its fallback.
  const std::string now = platform::PrefsStore::active().getText(key);
  const bool chosen = (now.empty() ? fallback : now) == value;
  if (mark->activeSelf() != chosen) mark->setActive(chosen);
}

void ChosenMark::describe(engine::TypeBuilder<ChosenMark>& type) { type.field("mark", &ChosenMark::mark); }

}  // namespace presentation
