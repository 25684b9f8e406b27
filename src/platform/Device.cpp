/*
 * Records device calls in memory and the trace, and picks which device callers get.
 */
#include "platform/Device.h"

#include "engine/Trace.h"
#include "platform/Services.h"

namespace platform {

void HeadlessDevice::vibrate() {
  ++vibrations_;
  engine::trace("vibrate", "");
}

void HeadlessDevice::openUrl(std::string_view url) {
  urls_.emplace_back(url);
  engine::trace("url", url);
}

void HeadlessDevice::quit() {
  quitRequested_ = true;
  engine::trace("quit", "");
}

DeviceServices& device() {
  // Looked up on each call, so a device installed later takes over from the headless one.
  if (DeviceServices* installed = services().device) return *installed;
  static HeadlessDevice headless;
  return headless;
}

}  // namespace platform
