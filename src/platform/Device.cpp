#include "platform/Device.h"

#include "engine/Trace.h"

namespace platform {
namespace {

DeviceServices*& installed() {
  static DeviceServices* services = nullptr;
  return services;
}

}  // namespace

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
  static HeadlessDevice headless;
  DeviceServices* services = installed();
  return services ? *services : headless;
}

void setDevice(DeviceServices* services) { installed() = services; }

}  // namespace platform
