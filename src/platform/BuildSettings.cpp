/*
 * Turns compile-time macros into plain functions, so callers get the identifiers without seeing
 * the macros; a value defined for the build wins over the fallback given here.
 */
#include "platform/BuildSettings.h"

#ifndef SLAPDUEL_PACKAGE_ID
#define SLAPDUEL_PACKAGE_ID "com.slapduel.game"
#endif
#ifndef SLAPDUEL_AD_BANNER
#define SLAPDUEL_AD_BANNER "sim-banner-0001"
#endif
#ifndef SLAPDUEL_AD_INTERSTITIAL_MM
// Overriding only this one also changes the game-over unit, whose fallback expands to it.
#define SLAPDUEL_AD_INTERSTITIAL_MM "sim-interstitial-0001"
#endif
// The two interstitial slots share one unit unless a build sets them apart.
#ifndef SLAPDUEL_AD_INTERSTITIAL_GO
#define SLAPDUEL_AD_INTERSTITIAL_GO SLAPDUEL_AD_INTERSTITIAL_MM
#endif
#ifndef SLAPDUEL_AD_REWARDED
#define SLAPDUEL_AD_REWARDED "sim-rewarded-0001"
#endif

namespace platform {

const char* applicationPackageId() { return SLAPDUEL_PACKAGE_ID; }

const char* adUnitBanner() { return SLAPDUEL_AD_BANNER; }
const char* adUnitInterstitialMM() { return SLAPDUEL_AD_INTERSTITIAL_MM; }
const char* adUnitInterstitialGO() { return SLAPDUEL_AD_INTERSTITIAL_GO; }
const char* adUnitRewarded() { return SLAPDUEL_AD_REWARDED; }

}  // namespace platform
