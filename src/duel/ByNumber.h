#pragma once
// Character and opponent numbers count from 1, the scene's lists from 0.

#include <stdexcept>
#include <string>
#include <vector>

namespace duel {

// The entry for `number`. A number the list has no entry for is a scene that does not fit the
// game: say which list and which number.
template <class T>
const T& entry(const std::vector<T>& list, int number, const char* listName) {
  if (number < 1 || number > static_cast<int>(list.size())) {
    throw std::out_of_range("DUEL: " + std::string(listName) + " has no entry for number " +
                            std::to_string(number) + " (it has " + std::to_string(list.size()) + ")");
  }
  return list[static_cast<std::size_t>(number - 1)];
}

}  // namespace duel
