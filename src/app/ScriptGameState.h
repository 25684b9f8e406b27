#pragma once
// The members of GameConstants that `state set` writes, by name.

#include <span>
#include <string_view>
#include <variant>

namespace app {

struct StateMember {
  std::string_view name;
  std::variant<bool*, int*> slot;
};

// Every member, in the order GameConstants::Members() prints them.
std::span<const StateMember> stateMembers();
// nullptr for a name GameConstants does not have.
const StateMember* stateMember(std::string_view name);

}  // namespace app
