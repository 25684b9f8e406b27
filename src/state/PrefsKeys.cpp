#include "state/PrefsKeys.h"

namespace keys {

std::string car(int index) { return "car" + std::to_string(index); }

std::span<const KeyInfo> catalogue() {
  static constexpr KeyInfo kKeys[] = {
      {InitialValue, 0},
      {cash, 0},
      {unlocklevel, 0},
      {Sound, 0},
      {viberation, 0},
      {steeringmode, std::string_view{}},
      {healthPower, 0.0f},
      {handPower, 0.0f},
      {opponentHealth, 0.0f},
      {opponentHandPower, 0.0f},
      {currentXp, 0},
      {xplevel, 0},
      {rateus, 0},
      {revive, 0},
      {score, 0},
      {tapToAim, 0},
      {reducedMotion, 0},
      {colourSafe, 0},
      {largeText, 0},
      {fullResolution3d, 0},
  };
  return kKeys;
}

}  // namespace keys
