// The headless autoplay's commentary: a short read for people, and true to what the game did, as
// the raw trace of the same seed tells it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgressBar.h"
#include "support/RunBinary.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int countMatching(const std::vector<std::string>& lines, const std::string& pattern) {
  const std::regex re(pattern);
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return std::regex_search(l, re); }));
}

// The numbers of a summary line "Your slaps by accuracy: 3 Good, 6 Meh, 5 Poor; by power: ...".
int sumOfNumbers(const std::string& line) {
  int sum = 0;
  const std::regex number("(\\d+) [A-Z]");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
    sum += std::stoi((*it)[1]);
  return sum;
}

TEST(Commentary, TwoDuelsReadAsAFewSentencesWithTheSummaryLast) {
  for (const char* seed : {"1", "2", "9"}) {
    const auto result = test::runBinary({"--autoplay", "2", "--seed", seed});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_LT(lines.size(), 60u) << seed;
    for (const std::string& line : lines) {
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(line.front())) ||
                  std::isdigit(static_cast<unsigned char>(line.front())))
          << line;
      EXPECT_EQ(line.back(), '.') << line;
      EXPECT_FALSE(std::regex_search(line, std::regex("^\\d+\\.\\d{3} "))) << "a trace line: " << line;
      EXPECT_EQ(line.find('\033'), std::string::npos) << "an escape code off a terminal";
    }
    EXPECT_EQ(countMatching(lines, "^Duel \\d of 2, in "), 2) << seed;
    EXPECT_EQ(lines[lines.size() - 3].rfind("In all: ", 0), 0u) << result.out;
    EXPECT_NE(lines.back().find(" times real time."), std::string::npos) << result.out;
  }
}

// Every count the commentary gives is found in the raw trace of the same session.
TEST(Commentary, TellsWhatTheTraceOfTheSameSeedShows) {
  for (const char* seed : {"1", "5"}) {
    const auto told = test::runBinary({"--autoplay", "4", "--seed", seed});
    const auto traced = test::runBinary({"--autoplay", "4", "--seed", seed, "--trace"});
    ASSERT_EQ(told.status, 0) << told.err;
    ASSERT_EQ(traced.status, 0) << traced.err;
    const std::vector<std::string> story = linesOf(told.out);
    const std::vector<std::string> trace = linesOf(traced.out);
    const std::string wins = std::to_string(countMatching(trace, " pref opponentHealth="));
    EXPECT_EQ(countMatching(story, " wins the duel: "), std::stoi(wins)) << seed;
    EXPECT_EQ(countMatching(story, " loses the duel: "), 4 - std::stoi(wins)) << seed;
    EXPECT_EQ(countMatching(story, "^In all: " + wins + " duels? won and "), 1) << told.out;
    EXPECT_EQ(countMatching(story, " buys health "), countMatching(trace, " pref healthPower=")) << seed;
    EXPECT_EQ(countMatching(story, " buys hand power "), countMatching(trace, " pref handPower=")) << seed;
    EXPECT_EQ(countMatching(story, " is revived "), countMatching(trace, " ad Show_RewardedVideo$")) << seed;
    const std::string& bands = story[story.size() - 2];
    const int releases = countMatching(trace, " log (Good|Meh|Poor) Accuracy$");
    const int powered = countMatching(trace, " log (Low|Med|High|Ultra)$");
    EXPECT_EQ(sumOfNumbers(bands.substr(0, bands.find(';'))), releases) << bands;
    EXPECT_EQ(sumOfNumbers(bands.substr(bands.find(';'))), powered) << bands;
    // A slap told is one the trace holds; only those let go after a result go untold.
    EXPECT_LE(countMatching(story, " slaps with | lets go between "), releases) << seed;
    EXPECT_GE(countMatching(story, " slaps with | lets go between "), releases - 4) << seed;
  }
}

TEST(ProgressBar, ShowsDoneLeftRateAndTimeToGo) {
  struct Case {
    int done, total;
    double wall;
    const char* line;
  };
  for (const Case& c : {
           Case{0, 10, 0.0, "[........................] 0 of 10 duels, 10 to go"},
           Case{0, 10, 5.0, "[........................] 0 of 10 duels, 10 to go"},
           Case{5, 10, 2.0,
                "[############............] 5 of 10 duels, 5 to go, 2.5 a second, about 2 s left"},
           Case{10, 10, 4.0,
                "[########################] 10 of 10 duels, 0 to go, 2.5 a second, about 0 s left"},
           Case{1, 3, 0.5, "[########................] 1 of 3 duels, 2 to go, 2.0 a second, about 1 s left"},
       }) {
    EXPECT_EQ(app::progressLine(c.done, c.total, c.wall), c.line);
  }
}

}  // namespace
