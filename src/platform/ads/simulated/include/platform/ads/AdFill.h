#pragma once
// How the simulated advertising network answers, and the names scripts give the modes.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AdFill {
  Fill,      // every request loads
  NoFill,    // every load fails
  PlayFail,  // loads, but every show fails to play
  Silent     // loads never answer
};

struct AdFillName {
  std::string_view name;
  AdFill fill;
};

inline constexpr AdFillName kAdFillNames[] = {{"fill", AdFill::Fill},
                                              {"nofill", AdFill::NoFill},
                                              {"playfail", AdFill::PlayFail},
                                              {"silent", AdFill::Silent}};

inline std::optional<AdFill> adFillNamed(std::string_view name) {
  for (const auto& entry : kAdFillNames) {
    if (entry.name == name) return entry.fill;
  }
  return std::nullopt;
}

// "fill|nofill|playfail|silent", for usage messages.
inline std::string adFillChoices() {
  std::string choices;
  for (const auto& entry : kAdFillNames) {
    if (!choices.empty()) choices += '|';
    choices += entry.name;
  }
  return choices;
}

}  // namespace platform
