#pragma once
// Character and opponent numbers count from 1, the scene's lists from 0.

#include <vector>

namespace duel {

// The entry for `number`, or nullptr when the list has none. The match controller's scene check
// refuses a scene without an entry for every number in play, so a built scene never meets nullptr.
template <class T>
const T* entry(const std::vector<T>& list, int number) {
  if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(number - 1)];
}

// For lists of scene objects: the object itself, or nullptr.
template <class T>
T* entry(const std::vector<T*>& list, int number) {
  T* const* found = entry<T*>(list, number);
  return found ? *found : nullptr;
}

}  // namespace duel
