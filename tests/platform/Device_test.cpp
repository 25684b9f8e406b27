// Device services: the headless device records each call and reports it as a trace event.
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TraceRecorder.h"

namespace {

// Checks the headless device from two sides: the trace lines its calls emit, gathered by the
// fixture's recorder, and the counters and lists it keeps itself. Each test gets a fresh fixture,
// so no lines carry over between tests.
class DeviceTest : public ::testing::Test {
 protected:
  test::TraceRecorder trace;
};

TEST_F(DeviceTest, EachCallIsTracedByItsKind) {
  struct Case {
    const char* name;
    std::function<void(platform::DeviceServices&)> call;
    const char* traced;
  };
  // Calls without an argument leave nothing after the colon, so those expected lines end in a
  // space.
  const Case cases[] = {
      {"vibrate", [](auto& d) { d.vibrate(); }, "vibrate: "},
      {"url", [](auto& d) { d.openUrl("market://details?id=game"); }, "url: market://details?id=game"},
      {"quit", [](auto& d) { d.quit(); }, "quit: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessDevice device;
    // The comparison below is exact, so a line left from the previous row would fail this one.
    trace.clear();
    c.call(device);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{c.traced});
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

}  // namespace
