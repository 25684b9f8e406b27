/*
 * Maps names to the static members of GameConstants through one fixed table. Each slot holds the
 * member's address as bool* or int*, so the variant tells a caller which type to write, and a
 * write through it changes the game's state at once.
 */
#include "app/ScriptGameState.h"

#include <algorithm>

#include "state/GameConstants.h"

namespace app {
namespace {

using G = GameConstants;

// A member added to GameConstants joins here too; a test holds this list to Members().
const StateMember kMembers[] = {
    {"isGameOver", &G::isGameOver},
    {"isGamePause", &G::isGamePause},
    {"isGameStarted", &G::isGameStarted},
    {"levelNo", &G::levelNo},
    {"carNo", &G::carNo},
    {"heroNo", &G::heroNo},
    {"misstakeCounter", &G::misstakeCounter},
    {"levelComplete", &G::levelComplete},
    {"levelFailed", &G::levelFailed},
    {"timeup", &G::timeup},
    {"crashed", &G::crashed},
    {"onedown", &G::onedown},
    {"twodown", &G::twodown},
    {"threedown", &G::threedown},
    {"goingToLevelSelection", &G::goingToLevelSelection},
};

}  // namespace

std::span<const StateMember> stateMembers() { return kMembers; }

// Names match exactly, case included. The result points into the table, so it stays valid and
// needs no freeing.
const StateMember* stateMember(std::string_view name) {
  const auto* found = std::find_if(std::begin(kMembers), std::end(kMembers),
                                   [&](const StateMember& m) { return m.name == name; });
  return found == std::end(kMembers) ? nullptr : found;
}

}  // namespace app
