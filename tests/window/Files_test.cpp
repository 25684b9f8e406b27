// The window's plain parts: screenshot files, generated sounds and its command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SoundBank.h"
#include "window/PngRead.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using test::readPng;

// A temporary file of this test run, removed when the test is done.
class TempFile {
 public:
  // The process id in the name keeps test runs going on side by side from sharing a file. Only the
  // path is made here; the file itself appears when a test writes to it.
  explicit TempFile(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("slapduel-" + std::to_string(getpid()) + "-" + name)) {}
  // Runs even when a failed ASSERT leaves the test early. A path that was never written to is no
  // error for remove.
  ~TempFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(PngWriter, WritesPicturesThatReadBackPixelForPixel) {
  platform::sdl::RgbImage image{200, 120, Bytes(200 * 120 * 3)};
  // Since 7 is odd, the bytes go through all 256 values before repeating, and each 600-byte row
  // starts 104 higher (mod 256) than the one above. Swapped channels or shifted rows would
  // therefore show in the comparison.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
  const TempFile file("pattern.png");
  platform::sdl::writePng(file.path(), image);
  std::ifstream in(file.path(), std::ios::binary);
  const Bytes head(std::istreambuf_iterator<char>(in), {});
  ASSERT_GE(head.size(), 8u);
  // The signature is checked on the raw bytes, so this does not depend on what readPng accepts.
  // The size check above keeps begin() + 8 inside the data.
  EXPECT_EQ(Bytes(head.begin(), head.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  const platform::sdl::RgbImage back = readPng(file.path());
  EXPECT_EQ(back.width, 200);
  EXPECT_EQ(back.height, 120);
  EXPECT_EQ(back.pixels, image.pixels);
}

// A screenshot is mostly flat colour: it must not be stored uncompressed.
TEST(PngWriter, CompressesAFlatPicture) {
  const platform::sdl::RgbImage image{640, 360, Bytes(640 * 360 * 3, 0x80)};
  const TempFile file("flat.png");
  platform::sdl::writePng(file.path(), image);
  // The picture holds 640 * 360 * 3 = 691200 bytes, so the file must stay under 34560.
  EXPECT_LT(std::filesystem::file_size(file.path()), image.pixels.size() / 20);
  EXPECT_EQ(readPng(file.path()).pixels, image.pixels);
}

TEST(PngWriter, RefusesMismatchedPicturesAndNamesAFileItCannotWrite) {
  // A 2x2 picture needs 12 bytes and gets 5.
  EXPECT_THROW(platform::sdl::writePng("unused.png", {2, 2, Bytes(5)}), std::invalid_argument);
  try {
    platform::sdl::writePng("/nonexistent-folder/shot.png", {1, 1, Bytes(3)});
    // Reached only if writePng returns without throwing.
    FAIL() << "wrote into a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos) << e.what();
  }
}

TEST(WavOf, IsAWellFormedWavOfTheSamplesLengthHeldWithinFullScale) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{11025}}) {
    const std::vector<float> samples(count, 1.5f);
    const auto wav = platform::sdl::wavOf(samples, 22050);
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    const auto little = [&](std::size_t at) {
      return wav[at] | (wav[at + 1] << 8) | (wav[at + 2] << 16) | (wav[at + 3] << 24);
    };
    EXPECT_EQ(static_cast<std::size_t>(little(4)), wav.size() - 8);
    EXPECT_EQ(static_cast<std::size_t>(little(24)), 22050u);
    EXPECT_EQ(static_cast<std::size_t>(little(40)), wav.size() - 44);
    EXPECT_EQ(static_cast<std::size_t>(little(40)) / 2, count);
    if (count > 0) {
      EXPECT_EQ(wav[44] | (wav[45] << 8), 32767) << "a sample past full scale is held at it";
    }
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
        Case{{"--autoplay", "1", "--fps-log", "f.log"}, true}, Case{{"--scene", "Stage"}, true}}) {
    const app::CommandLine line = app::parseCommandLine(c.args);
    EXPECT_EQ(line.window, c.window) << ::testing::PrintToString(c.args);
  }
  const app::CommandLine shot = app::parseCommandLine({"--screenshot", "a.png", "--after", "2.5"});
  EXPECT_EQ(shot.screenshot, "a.png");
  EXPECT_EQ(shot.screenshotAfter, 2.5);
  EXPECT_EQ(app::parseCommandLine({"--fps-log", "f.log"}).fpsLog, "f.log");
  EXPECT_EQ(app::parseCommandLine({"--scene", "Stage"}).scene, "Stage");
  const app::CommandLine dump = app::parseCommandLine({"--dump-sounds", "out"});
  EXPECT_EQ(dump.dumpSounds, "out");
  EXPECT_FALSE(dump.window);
}

TEST(WindowCommandLine, RejectsHalfOrContradictoryRequests) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--screenshot", "a.png"},
                                               {"--after", "3"},
                                               {"--screenshot", "a.png", "--after", "soon"},
                                               {"--screenshot", "a.png", "--after", "-1"},
                                               {"--script", "-", "--window"},
                                               {"--script", "-", "--fps-log", "f.log"},
                                               {"--fps-log"},
                                               {"--scene"},
                                               {"--scene", "Stage", "--autoplay", "1"},
                                               {"--scene", "Stage", "--script", "-"},
                                               {"--dump-sounds"},
                                               {"--dump-sounds", "out", "--window"}}) {
    EXPECT_THROW(app::parseCommandLine(args), app::UsageError) << ::testing::PrintToString(args);
  }
}

}  // namespace
