#include "platform/ads/AdSdk.h"

#include "platform/ads/SimulatedAdNetwork.h"

namespace platform {
namespace {

AdSdk*& installed() {
  static AdSdk* sdk = nullptr;
  return sdk;
}

}  // namespace

AdSdk& adSdk() {
  if (AdSdk* sdk = installed()) return *sdk;
  // Built on first use, so a program that shows no advert starts no worker thread.
  static SimulatedAdNetwork network;
  return network;
}

void setAdSdk(AdSdk* sdk) { installed() = sdk; }

}  // namespace platform
