// Device services: the headless device records each call and reports it as a trace event.
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Trace.h"

namespace {

using Event = std::pair<std::string, std::string>;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      events.emplace_back(std::string(kind), std::string(text));
    });
  }
  void TearDown() override { engine::setTraceSink({}); }

  std::vector<Event> events;
};

TEST_F(DeviceTest, EachCallIsTracedByItsKind) {
  struct Case {
    const char* name;
    std::function<void(platform::DeviceServices&)> call;
    Event traced;
  };
  const Case cases[] = {
      {"vibrate", [](auto& d) { d.vibrate(); }, {"vibrate", ""}},
      {"url", [](auto& d) { d.openUrl("market://details?id=game"); }, {"url", "market://details?id=game"}},
      {"quit", [](auto& d) { d.quit(); }, {"quit", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessDevice device;
    events.clear();
    c.call(device);
    EXPECT_EQ(events, std::vector<Event>{c.traced});
  }
}

TEST_F(DeviceTest, HeadlessDeviceRecordsCallsAndTheQuitRequest) {
  platform::HeadlessDevice device;
  EXPECT_FALSE(device.quitRequested());
  device.vibrate();
  device.vibrate();
  device.openUrl("https://example.org/a");
  device.quit();
  EXPECT_EQ(device.vibrations(), 2);
  EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"https://example.org/a"});
  EXPECT_TRUE(device.quitRequested());
}

TEST_F(DeviceTest, TheInstalledDeviceServesUntilRemoved) {
  platform::DeviceServices& fallback = platform::device();
  EXPECT_NE(dynamic_cast<platform::HeadlessDevice*>(&fallback), nullptr);
  platform::HeadlessDevice installed;
  platform::setDevice(&installed);
  platform::device().vibrate();
  EXPECT_EQ(installed.vibrations(), 1);
  platform::setDevice(nullptr);
  EXPECT_EQ(&platform::device(), &fallback);
}

}  // namespace
