// The frame log's lines, which outside tools read: frame number, scene, then the frame's time and
// its parts in milliseconds, single spaces between.
#include "app/FpsLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list, which the callers' size checks then report.
std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FpsLog, WritesOneLinePerFrameTimedFromItsStartToTheNextsStart) {
  const fs::path file = fs::temp_directory_path() / ("slapduel-fps-" + std::to_string(getpid()) + ".log");
  {
    // The inner block ends the log's life before the file is read back.
    app::FpsLog log(file);
    log.beginFrame(10.0);
    log.endFrame("GamePlay", {.update = 0.001, .physics = 0.0025, .draw = 0.003, .swap = 0.0041});
    log.beginFrame(10.020);
    log.endFrame("", {});  // between scenes
    log.beginFrame(10.0305);
    log.endFrame("GamePlayTavern", {.update = 0.0, .physics = 0.0, .draw = 0.00025, .swap = 0.0});
    // A frame's time ends where the next begins; the last has no successor, so finish supplies its
    // end.
    log.finish(10.0405);
  }
  const std::vector<std::string> lines = linesOf(file);
  fs::remove(file);
  // A heading, three frames and the closing memory line.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].front(), '#');
  const std::regex frameLine(R"(\d+ \S+ \d+\.\d{2,} \d+\.\d{2,} \d+\.\d{2,} \d+\.\d{2,} \d+\.\d{2,})");
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_TRUE(std::regex_match(lines[i], frameLine)) << lines[i];
  // 10.020 - 10.0 s gives 20.000 ms. The parts add up to only 10.6 ms, so the total comes from the
  // clock and not from their sum.
  EXPECT_EQ(lines[1], "0 GamePlay 20.000 1.000 2.500 3.000 4.100");
  // An empty scene name is written as a dash, which keeps the number of fields the same for
  // readers that split on spaces.
  EXPECT_EQ(lines[2], "1 - 10.500 0.000 0.000 0.000 0.000");
  EXPECT_EQ(lines[3], "2 GamePlayTavern 10.000 0.000 0.000 0.250 0.000");
  // Peak memory differs from run to run, so only a positive whole number is asked for.
  EXPECT_TRUE(std::regex_match(lines[4], std::regex(R"(# peak_rss_kb [1-9]\d*)"))) << lines[4];
}

TEST(FpsLog, AStartUpsCommentComesBeforeTheFramesAndLeavesThemAsTheyWere) {
  const fs::path file =
      fs::temp_directory_path() / ("slapduel-fps-note-" + std::to_string(getpid()) + ".log");
  {
    app::FpsLog log(file);
    // Given before the first beginFrame, the note lands between the heading and frame 0, with the
    // "# " put in front by the log.
    log.comment("portraits_ms 12.500");
    log.beginFrame(1.0);
    log.endFrame("Splash", {});
    log.finish(1.016);
  }
  const std::vector<std::string> lines = linesOf(file);
  fs::remove(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "# portraits_ms 12.500");
  EXPECT_EQ(lines[2], "0 Splash 16.000 0.000 0.000 0.000 0.000");
}

TEST(FpsLog, AFileThatCannotBeWrittenFailsAtSetUpNamingIt) {
  try {
    // The constructor itself must throw, before any frame is logged.
    app::FpsLog log("/nonexistent-folder/frames.log");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("FPSLOG: "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/frames.log"), std::string::npos) << e.what();
  }
}

}  // namespace
