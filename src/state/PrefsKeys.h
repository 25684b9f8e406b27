#pragma once
// Every key of the progress store, spelt once. The store is case-sensitive: "Sound" and the
// misspelt "viberation" are the keys as the game has always written them.

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace keys {

inline constexpr std::string_view InitialValue = "InitialValue";
inline constexpr std::string_view cash = "cash";
inline constexpr std::string_view unlocklevel = "unlocklevel";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view viberation = "viberation";
inline constexpr std::string_view steeringmode = "steeringmode";
inline constexpr std::string_view healthPower = "healthPower";
inline constexpr std::string_view handPower = "handPower";
inline constexpr std::string_view opponentHealth = "opponentHealth";
inline constexpr std::string_view opponentHandPower = "opponentHandPower";
inline constexpr std::string_view currentXp = "currentXp";
inline constexpr std::string_view xplevel = "xplevel";
inline constexpr std::string_view rateus = "rateus";
inline constexpr std::string_view revive = "revive";
inline constexpr std::string_view score = "score";

// The comfort switches (1 on, missing off), written only when the player flips one, so a player
// who never does leaves the store as it always was.
inline constexpr std::string_view tapToAim = "a11y.tapToAim";
inline constexpr std::string_view reducedMotion = "a11y.reducedMotion";
inline constexpr std::string_view colourSafe = "a11y.colourSafe";
inline constexpr std::string_view largeText = "a11y.largeText";
// The picture's own switch, kept the same way: the 3D at full resolution on a software renderer.
inline constexpr std::string_view fullResolution3d = "picture.fullResolution3d";

// Ownership keys "car0".."car6", one per character of the selection screen.
inline constexpr int kCarCount = 7;
std::string car(int index);

// The type a key holds, given by the value a read returns when the key is missing.
using Missing = std::variant<int, float, std::string_view>;

struct KeyInfo {
  std::string_view key;
  Missing whenMissing;
};

// The fixed keys, the "car" family aside. "rateus" reads 0 here, as its increment does; only the
// rate-us prompt's own test reads it with 1.
std::span<const KeyInfo> catalogue();

}  // namespace keys
