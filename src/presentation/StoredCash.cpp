#include "presentation/StoredCash.h"

#include <string>

#include "engine/ui/Widget.h"
#include "platform/PrefsStore.h"
#include "state/PrefsKeys.h"

namespace presentation {

void StoredCash::update() {
  std::string now = std::to_string(platform::PrefsStore::active().getInt(keys::cash));
  if (now != text->text) text->text = std::move(now);
}

void StoredCash::describe(engine::TypeBuilder<StoredCash>& type) { type.field("text", &StoredCash::text); }

}  // namespace presentation
