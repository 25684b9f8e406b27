#pragma once
// Device services the game calls: vibration, opening a link, quitting. The window game's session
// installs an SDL implementation; everything else runs on the headless one, which only records
// them. Both report each call as a trace event ("vibrate", "url" with the link, "quit").

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual void vibrate() = 0;
  virtual void openUrl(std::string_view url) = 0;
  // Asks the application to end; the frame loop that owns it checks quitRequested().
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
};

class HeadlessDevice final : public DeviceServices {
 public:
  void vibrate() override;
  void openUrl(std::string_view url) override;
  void quit() override;
  bool quitRequested() const override { return quitRequested_; }

  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& openedUrls() const { return urls_; }

 private:
  int vibrations_ = 0;
  std::vector<std::string> urls_;
  bool quitRequested_ = false;
};

// The installed context's device (platform/Services.h), else a headless one of the process's own.
DeviceServices& device();

}  // namespace platform
