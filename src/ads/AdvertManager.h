#pragma once
// The game's one way to the advertising SDK. Every call is traced as kind "ad" with its
// operation name, and the slot name for the interstitial calls.

#include <string>

#include "platform/BuildSettings.h"

class AdvertManager {
 public:
  static inline std::string bannerAd_Id = platform::adUnitBanner();
  static inline std::string interstitial_MM = platform::adUnitInterstitialMM();
  static inline std::string interstitial_GO = platform::adUnitInterstitialGO();
  static inline std::string RewardedVideo_ID = platform::adUnitRewarded();

  static void CreateBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestoryBanner();

  // Pass the slot itself (`AdvertManager::interstitial_GO`): the two slots may hold the same ad
  // unit, so the slot that the trace names is told by the field, not by its value.
  static void Load_Interstitial(const std::string& adUnit);
  static void Show_interstitial(const std::string& adUnit);
  static void Destory_interstitial(const std::string& adUnit);

  static void Load_RewardedVideo();
  static void Show_RewardedVideo();
};
