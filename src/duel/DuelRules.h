#pragma once
// Numbers of the duel that the scenes must agree with.

namespace duel {

// Opponent numbers run from 1 to this; the duel scenes hold one opponent for each.
inline constexpr int kOpponentCount = 7;

// The accuracy bands, in the accuracy cursor's local x. Every limit is strict and itself Meh:
// Poor lies beyond the outer two, Good between the inner two. They follow the cursor's artwork,
// so they are not centred on 0.
inline constexpr float kPoorBelow = -136.0f;
inline constexpr float kGoodAbove = -46.0f;
inline constexpr float kGoodBelow = 32.0f;
inline constexpr float kPoorAbove = 120.0f;

// The power bands' limits on the power slider's value (0 to 1): Low from 0, Med above the first,
// High above the second, Ultra above the third.
inline constexpr float kMedAbove = 0.4f;
inline constexpr float kHighAbove = 0.6f;
inline constexpr float kUltraAbove = 0.8f;

// Either upgrade of the duel, hand power or health, costs this much cash.
inline constexpr int kUpgradePrice = 100;

}  // namespace duel
