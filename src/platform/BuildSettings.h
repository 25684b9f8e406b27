#pragma once
// Identifiers fixed per build: the store package and the advertising units. A release build sets
// them with compile definitions (SLAPDUEL_PACKAGE_ID, SLAPDUEL_AD_*); every other build uses the
// simulated network's identifiers.

namespace platform {

const char* applicationPackageId();

const char* adUnitBanner();
const char* adUnitInterstitialMM();  // the main menu's interstitial
const char* adUnitInterstitialGO();  // the game-over interstitial
const char* adUnitRewarded();        // the revive video

}  // namespace platform
