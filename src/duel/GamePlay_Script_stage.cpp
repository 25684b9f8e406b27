// Handlers of the driving stage's screen, which stage scenes bind to their buttons.
#include <algorithm>
#include <array>
#include <cstddef>

#include "duel/GamePlay_Script.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/PrefsStore.h"
#include "state/PrefsKeys.h"

namespace {

// Exact names: the store's readers know no others.
constexpr std::array<std::string_view, 3> kSteeringModes = {"buttons", "wheel", "tilt"};

// The stage's car list has never been searched past this many entries.
constexpr std::size_t kSearchedCars = 21;

}  // namespace

void GamePlay_Script::enableCarControls() {
  CarControls->setActive(true);
  Joystick->setActive(false);
  ExitCar_Button->setActive(true);
}

void GamePlay_Script::ExitCar() {
  Joystick->setActive(true);
  ExitCar_Button->setActive(false);
  CarControls->setActive(false);
}

void GamePlay_Script::RepairButton() { RepairDialouge->setActive(true); }

void GamePlay_Script::SteeringModeButton_OnClick(std::string modeName) {
  if (std::find(kSteeringModes.begin(), kSteeringModes.end(), modeName) == kSteeringModes.end()) return;
  platform::PrefsStore::active().setText(keys::steeringmode, std::move(modeName));
}

bool GamePlay_Script::SelectCar(const std::string& name) {
  const std::size_t searched = std::min(carSpecification.size(), kSearchedCars);
  for (std::size_t i = 0; i < searched; ++i) {
    if (carSpecification[i]->name() != name) continue;
    const int index = static_cast<int>(i);
    currentCar = index;
    const bool owned = platform::PrefsStore::active().getInt(keys::car(index), 0) == 1;
    if (buy_Button) buy_Button->setActive(!owned);  // only a scene that sells cars has one
    if (!owned) {
      engine::Debug::log("currentCar" + engine::toText(currentCar) + "i" + engine::toText(index));
    }
    return owned;
  }
  return false;
}
