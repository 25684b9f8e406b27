/*
 * Keeps one table that pairs each shared game-flow member with its name and three reset values,
 * and derives every operation from it. The resets walk the table and hand assign() a different
 * column each, while Members() walks it to render the current values as text. Rows hold pointers
 * to the static members, so the table has no state of its own and reads the live values. A member
 * added to the class without a row here would be neither reset nor listed.
 */
#include "state/GameConstants.h"

#include <limits>
#include <type_traits>
#include <variant>

namespace {

using Slot = std::variant<bool*, int*>;

// Sentinel of the reset columns: the reset leaves the member as it is.
constexpr int kKeep = std::numeric_limits<int>::min();

struct MemberRow {
  std::string_view name;
  Slot slot;
  int atLaunch;
  int onResetAllStatic;
  int onResetAllStatic2;
};

using G = GameConstants;

// One row per member, in declaration order; bools as 0 and 1. Constant-initialised, so Members()
// works during any other file's static initialisation.
constexpr MemberRow kMembers[] = {
    {"isGameOver", &G::isGameOver, 0, 0, 0},
    {"isGamePause", &G::isGamePause, 0, 0, 0},
    {"isGameStarted", &G::isGameStarted, 0, kKeep, 0},
    {"levelNo", &G::levelNo, 1, 0, kKeep},
    {"carNo", &G::carNo, 1, 1, kKeep},
    {"heroNo", &G::heroNo, 1, 1, kKeep},
    {"misstakeCounter", &G::misstakeCounter, 0, 0, 0},
    {"levelComplete", &G::levelComplete, 0, 0, 0},
    {"levelFailed", &G::levelFailed, 0, 0, 0},
    {"timeup", &G::timeup, 0, 0, 0},
    {"crashed", &G::crashed, 0, 0, 0},
    {"onedown", &G::onedown, 0, kKeep, kKeep},
    {"twodown", &G::twodown, 0, kKeep, kKeep},
    {"threedown", &G::threedown, 0, kKeep, kKeep},
    {"goingToLevelSelection", &G::goingToLevelSelection, 0, kKeep, kKeep},
};

void assign(const Slot& slot, int value) {
  // Tested before the cast, since kKeep turned into a bool would come out as true.
  if (value == kKeep) return;
  std::visit([value](auto* member) { *member = static_cast<std::remove_pointer_t<decltype(member)>>(value); },
             slot);
}

std::string text(const Slot& slot) {
  if (const auto* flag = std::get_if<bool*>(&slot)) return **flag ? "True" : "False";
  return std::to_string(*std::get<int*>(slot));
}

}  // namespace

void GameConstants::ResetAllStatic() {
  for (const auto& row : kMembers) assign(row.slot, row.onResetAllStatic);
}

// After a duel with levelNo 3 and carNo 2, this leaves 3 and 2, whereas ResetAllStatic() makes
// them 0 and 1.
void GameConstants::ResetAllStatic2() {
  for (const auto& row : kMembers) assign(row.slot, row.onResetAllStatic2);
}

void GameConstants::ResetToLaunchValues() {
  for (const auto& row : kMembers) assign(row.slot, row.atLaunch);
}

std::vector<std::pair<std::string_view, std::string>> GameConstants::Members() {
  std::vector<std::pair<std::string_view, std::string>> members;
  members.reserve(std::size(kMembers));
  for (const auto& row : kMembers) members.emplace_back(row.name, text(row.slot));
  return members;
}
