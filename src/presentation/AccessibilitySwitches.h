#pragma once
// The comfort switches of the main menu's settings dialog: each tap flips one setting in the
// store and in force, and the switch shows it as the design's switches do, white on, grey off.
// Showing them reads the store and writes nothing.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Button;
}  // namespace engine

class AccessibilitySwitches : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(AccessibilitySwitches)
 public:
  engine::Button* tapToAim_btn = nullptr;
  engine::Button* reducedMotion_btn = nullptr;
  engine::Button* colourSafe_btn = nullptr;
  engine::Button* largeText_btn = nullptr;

  void onEnable() override;  // the dialog shows: the switches show the store
  // `key` is one of the comfort switches' store keys (state/PrefsKeys.h); any other changes nothing.
  void Switch_On_Off(const std::string& key);

  static void describe(engine::TypeBuilder<AccessibilitySwitches>& type);

 private:
  engine::Button* button(std::string_view key) const;
  void paintAll();
};
