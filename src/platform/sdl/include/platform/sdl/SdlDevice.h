#pragma once
// Device services in a window: links open in the desktop's browser (or the phone's store), quit
// ends the frame loop. A desktop has no motor to vibrate: the picture pulses at its edge instead.

#include "platform/Device.h"

namespace platform::sdl {

class SdlDevice final : public DeviceServices {
 public:
  void vibrate() override;
  void openUrl(std::string_view url) override;
  void quit() override;
  bool quitRequested() const override { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace platform::sdl
