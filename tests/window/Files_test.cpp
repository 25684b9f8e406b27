// The window's plain parts: screenshot files, generated sounds and its command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandLine.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlMixer.h"
#include "window/PngRead.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using test::decodeStored;

TEST(PngWriter, EncodesPicturesThatReadBackPixelForPixel) {
  // 200 x 120 needs more than one stored block.
  platform::sdl::RgbImage image{200, 120, Bytes(200 * 120 * 3)};
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
  const Bytes png = platform::sdl::encodePng(image);
  ASSERT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  const platform::sdl::RgbImage back = decodeStored(png);
  EXPECT_EQ(back.width, 200);
  EXPECT_EQ(back.height, 120);
  EXPECT_EQ(back.pixels, image.pixels);
}

TEST(PngWriter, RefusesMismatchedPicturesAndNamesAFileItCannotWrite) {
  EXPECT_THROW(platform::sdl::encodePng({2, 2, Bytes(5)}), std::invalid_argument);
  try {
    platform::sdl::writePng("/nonexistent-folder/shot.png", {1, 1, Bytes(3)});
    FAIL() << "wrote into a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos) << e.what();
  }
}

TEST(ClipTone, IsAWellFormedWavOfTheClipsLengthOrAPhraseForMusic) {
  struct Case {
    float length;
    float seconds;
  };
  for (const Case& c : {Case{0.5f, 0.5f}, Case{0.001f, 0.05f}, Case{24.0f, 4.0f}}) {
    const auto wav = platform::sdl::clipTone({"coin", c.length}, 22050);
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    const auto little = [&](std::size_t at) {
      return wav[at] | (wav[at + 1] << 8) | (wav[at + 2] << 16) | (wav[at + 3] << 24);
    };
    EXPECT_EQ(static_cast<std::size_t>(little(4)), wav.size() - 8);
    EXPECT_EQ(static_cast<std::size_t>(little(40)), wav.size() - 44);
    EXPECT_NEAR(static_cast<double>(little(40)) / 2 / 22050, c.seconds, 1e-3) << c.length;
  }
}

TEST(WindowCommandLine, PicksTheWindowUnlessAHeadlessModeIsAsked) {
  struct Case {
    std::vector<std::string> args;
    bool window;
  };
  for (const Case& c :
       {Case{{}, true}, Case{{"--window"}, true}, Case{{"--store", "x.db"}, true},
        Case{{"--autoplay", "2"}, false}, Case{{"--autoplay", "2", "--window"}, true},
        Case{{"--screenshot", "a.png", "--after", "1.5"}, true}, Case{{"--script", "-"}, false},
        Case{{"--autoplay", "1", "--fps-log", "f.log"}, true}}) {
    const app::CommandLine line = app::parseCommandLine(c.args);
    EXPECT_EQ(line.window, c.window) << ::testing::PrintToString(c.args);
  }
  const app::CommandLine shot = app::parseCommandLine({"--screenshot", "a.png", "--after", "2.5"});
  EXPECT_EQ(shot.screenshot, "a.png");
  EXPECT_EQ(shot.screenshotAfter, 2.5);
  EXPECT_EQ(app::parseCommandLine({"--fps-log", "f.log"}).fpsLog, "f.log");
}

TEST(WindowCommandLine, RejectsHalfOrContradictoryRequests) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--screenshot", "a.png"},
                                               {"--after", "3"},
                                               {"--screenshot", "a.png", "--after", "soon"},
                                               {"--screenshot", "a.png", "--after", "-1"},
                                               {"--script", "-", "--window"},
                                               {"--script", "-", "--fps-log", "f.log"},
                                               {"--fps-log"}}) {
    EXPECT_THROW(app::parseCommandLine(args), app::UsageError) << ::testing::PrintToString(args);
  }
}

}  // namespace
