// Outside links: web and store links reach the device; anything the system's opener could take
// for a file, a script or an option is written to the debug log instead, on one line.
#include "platform/Links.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Trace.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace {

using Event = std::pair<std::string, std::string>;

// Sends openLink to a headless device and keeps the trace as kind and text pairs, so a test sees
// whether a link ended as a "url" or a "log" event. SetUp installs the device and the sink;
// TearDown takes both away again.
class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from the current services and replaces just the device, so the other entries stay as
    // they were.
    platform::Services context = platform::services();
    context.device = &device_;
    services_.emplace(context);
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      events_.emplace_back(std::string(kind), std::string(text));
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be gone before events_ is destroyed.
    engine::setTraceSink({});
    services_.reset();
  }

  // Declared before services_, so it is destroyed after the scope that was given its address.
  platform::HeadlessDevice device_;
  std::optional<platform::ServicesScope> services_;
  std::vector<Event> events_;
};

TEST_F(LinksTest, WebAndStoreLinksOpenInAnyLetterCase) {
  // "https:x" here and "https:" among the refused links mark the boundary: one character after the
  // scheme is enough.
  const char* links[] = {"https://example.org/games?x=1&y=2",
                         "http://example.org",
                         "market://details?id=com.example",
                         "HTTPS://EXAMPLE.ORG",
                         "Market://search?q=duel",
                         "https:x"};
  for (const char* link : links) {
    SCOPED_TRACE(link);
    events_.clear();
    EXPECT_TRUE(platform::isOpenableLink(link));
    platform::openLink(link);
    EXPECT_EQ(events_, (std::vector<Event>{{"url", link}}));
  }
  // The device is shared by the rows while events_ is cleared for each, so its list grows to one
  // entry per link.
  EXPECT_EQ(device_.openedUrls().size(), std::size(links));
}

TEST_F(LinksTest, AnythingElseIsLoggedAndNeverReachesTheDevice) {
  const struct {
    std::string link;
    std::string shown;  // as the log line quotes it
  } cases[] = {
      {"file:///etc/passwd", "file:///etc/passwd"},
      {"javascript:alert(1)", "javascript:alert(1)"},
      {"-e", "-e"},
      {"--help https://example.org", "--help https://example.org"},
      {"", ""},
      {"https:", "https:"},
      {"http", "http"},
      {"ftp://example.org", "ftp://example.org"},
      {"intent://scan/#Intent;scheme=zxing;end", "intent://scan/#Intent;scheme=zxing;end"},
      {" https://example.org", " https://example.org"},
      {"https://example.org/a b", "https://example.org/a b"},
      {"https://example.org/\nlog forged", "https://example.org/\\x0alog forged"},
      {"file://x\"y\\z", "file://x\\x22y\\x5cz"},
      {std::string("https://a\0b", 11), "https://a\\x00b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    events_.clear();
    EXPECT_FALSE(platform::isOpenableLink(c.link));
    platform::openLink(c.link);
    // Comparing the whole list also proves that no "url" event came with the log line.
    EXPECT_EQ(events_, (std::vector<Event>{{"log", "DEVICE: refused to open the link \"" + c.shown +
                                                       "\": only http:, https: and market: links open"}}));
  }
  EXPECT_TRUE(device_.openedUrls().empty());
}

}  // namespace
