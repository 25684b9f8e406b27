// The window's device hands a link to the system's opener as its one argument, with no shell in
// between, and never hands it one that is not a web or store link. A stand-in opener on PATH
// writes down each argument it gets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Trace.h"
#include "platform/sdl/SdlDevice.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SdlDeviceLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("slapduel-opener-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    const fs::path opener = folder_ / "xdg-open";
    // One line per argument, bracketed; each run's file appears whole, under a name of its own.
    std::ofstream(opener) << "#!/bin/sh\n"
                             "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.$$.tmp\"\n"
                             "mv \"$0.$$.tmp\" \"$0.$$.args\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    ::setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      if (kind == "log") log_.emplace_back(text);
    });
  }
  void TearDown() override {
    engine::setTraceSink({});
    ::setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(folder_);
  }

  // What each run of the opener got. It runs in a process of its own that SDL does not wait for.
  std::vector<std::string> argumentsOnceWritten() {
    std::vector<std::string> runs;
    for (int i = 0; i < 500 && runs.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      for (const auto& entry : fs::directory_iterator(folder_)) {
        if (entry.path().extension() == ".args") runs.push_back(slurp(entry.path()));
      }
    }
    return runs;
  }

  fs::path folder_;
  std::string oldPath_;
  std::vector<std::string> log_;
  platform::sdl::SdlDevice device_;
};

TEST_F(SdlDeviceLinks, ALinkFullOfShellSignsReachesTheOpenerAsItsOneArgument) {
  const fs::path marker = folder_ / "ran";
  const std::string link = "https://example.org/?a=1;touch${IFS}" + marker.string() + "&b=$(touch${IFS}" +
                           marker.string() + ")|`id`'\"<>";
  device_.openUrl(link);
  EXPECT_EQ(argumentsOnceWritten(), std::vector<std::string>{"[" + link + "]\n"});
  EXPECT_FALSE(fs::exists(marker)) << "a shell read the link";
  EXPECT_TRUE(log_.empty());
}

TEST_F(SdlDeviceLinks, ALinkThatIsNotWebOrStoreNeverReachesTheOpener) {
  for (const char* link : {"file:///etc/passwd", "--help", "-e", "", "javascript:alert(1)"}) {
    device_.openUrl(link);
  }
  ASSERT_EQ(log_.size(), 5u);
  EXPECT_EQ(
      log_[0],
      "DEVICE: refused to open the link \"file:///etc/passwd\": only http:, https: and market: links open");
  // A web link after them is the only thing the opener ever saw.
  device_.openUrl("market://details?id=com.example");
  EXPECT_EQ(argumentsOnceWritten(), std::vector<std::string>{"[market://details?id=com.example]\n"});
}

}  // namespace
