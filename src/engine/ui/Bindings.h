#pragma once
// Runs a widget's bound calls in order.

#include <vector>

#include "engine/Reflection.h"

namespace engine {

inline void invokeAll(const std::vector<BoundCall>& calls) {
  // A handler may rebind the very list it was called from (a screen swapping its buttons' targets):
  // the copy keeps the loop on the list it started with, which the check cannot see.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::vector<BoundCall> snapshot = calls;
  for (const BoundCall& call : snapshot) call();
}

}  // namespace engine
