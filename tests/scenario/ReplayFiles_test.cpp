// Replay files: a session recorded with --record plays back with --replay to the same trace, byte
// for byte, and a damaged file is refused (exit 2) with a message naming what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;

fs::path tempFile(const std::string& name) {
  return fs::temp_directory_path() / ("slapduel-replay-" + std::to_string(getpid()) + "-" + name);
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The file's lines, each with its newline; a last one without its newline as it is.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
    out.push_back(text.substr(at, end - at + 1));
    at = end + 1;
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line;
  return out;
}

// Three autoplayed duels, recorded once for every test here.
class ReplayFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path file = tempFile("autoplay.replay");
    const test::RunResult run =
        test::runBinary({"--autoplay", "3", "--seed", "5", "--trace", "--record", file.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    trace_ = run.out;
    replay_ = slurp(file);
    fs::remove(file);
  }

  static test::RunResult replay(const std::string& text, const std::string& name) {
    const fs::path file = tempFile(name);
    write(file, text);
    test::RunResult run = test::runBinary({"--replay", file.string(), "--trace"});
    fs::remove(file);
    return run;
  }

  static inline std::string trace_;
  static inline std::string replay_;
};

TEST_F(ReplayFiles, AnAutoplayedSessionReplaysToItsTraceByteForByte) {
  ASSERT_NE(trace_.find(" scene GamePlay"), std::string::npos);  // it did reach the duels
  const test::RunResult run = replay(replay_, "whole.replay");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out == trace_) << "the replayed trace differs from the recorded one";
}

// What the autoplay prints (its commentary, or the raw trace) changes nothing of what it records.
TEST_F(ReplayFiles, AnAutoplayRecordedUnderItsCommentaryReplaysToo) {
  const fs::path file = tempFile("commentary.replay");
  const test::RunResult recorded =
      test::runBinary({"--autoplay", "1", "--seed", "5", "--record", file.string()});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const test::RunResult run = test::runBinary({"--replay", file.string()});
  fs::remove(file);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(trace_.starts_with(run.out.substr(0, run.out.rfind("\n", run.out.size() / 2))))
      << "the raw trace of one duel is not the start of three's";
}

TEST_F(ReplayFiles, AScriptedSessionReplaysToItsTraceByteForByte) {
  const fs::path file = tempFile("script.replay");
  const fs::path script = fs::path(SLAPDUEL_TEST_DATA) / "scenario" / "scripts" / "revive_yes.script";
  const test::RunResult recorded =
      test::runBinary({"--seed", "2", "--script", script.string(), "--record", file.string()});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const test::RunResult run = test::runBinary({"--replay", file.string()});
  fs::remove(file);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out == recorded.out) << "the replayed trace differs from the recorded one";
}

// The replay starts from the store as the recording found it, on a store of its own: the
// player's store is neither read nor written.
TEST_F(ReplayFiles, AReplayStartsFromTheRecordedStoreAndLeavesThePlayersAlone) {
  const fs::path store = tempFile("progress.db");
  const fs::path file = tempFile("store.replay");
  ASSERT_EQ(test::runBinary({"--store", store.string(), "--script", "-"}, "pref set cash int 777\n").status,
            0);
  ASSERT_EQ(test::runBinary({"--store", store.string(), "--record", file.string(), "--script", "-"},
                            "pref get cash int\npref set cash int 5\n")
                .status,
            0);
  const test::RunResult run = test::runBinary({"--replay", file.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0.000 get cash = 777\n0.000 pref cash=5\n");
  EXPECT_EQ(test::runBinary({"--store", store.string(), "--script", "-"}, "pref get cash int\n").out,
            "0.000 get cash = 5\n");
  for (const char* ext : {"", "-wal", "-shm"}) fs::remove(store.string() + ext);
  fs::remove(file);
}

struct Damage {
  std::string name;
  std::function<std::string(std::vector<std::string>)> damage;  // the recording's lines, damaged
  std::string message;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedReplay : public ReplayFiles, public ::testing::WithParamInterface<Damage> {};

// Every damage is refused whole before anything plays, with its line named; nothing is traced.
TEST_P(DamagedReplay, ExitsWithTwoNamingTheProblem) {
  const test::RunResult run = replay(GetParam().damage(lines(replay_)), GetParam().name);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.out, "");
}

std::vector<std::string> replaced(std::vector<std::string> lines, std::size_t line, const std::string& text) {
  lines.at(line - 1) = text + "\n";
  return lines;
}

// The first input after the boot, which the body's lines go on from.
std::size_t firstCall(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(" call ") != std::string::npos) return i + 1;
  }
  return 0;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedReplay,
    ::testing::Values(
        Damage{"NotAReplay", [](auto l) { return joined(replaced(l, 1, "hello")); },
               "line 1: not a replay file"},
        Damage{"AnEmptyFile", [](auto) { return std::string(); }, "line 1: the file is empty"},
        Damage{"AnotherFormatVersion", [](auto l) { return joined(replaced(l, 1, "slapduel-replay 2")); },
               "line 1: replay format version 2: this game reads version 1"},
        Damage{"AnotherGameVersion", [](auto l) { return joined(replaced(l, 2, "game 0.0.1")); },
               "line 2: recorded by game version 0.0.1"},
        Damage{"AHeaderCutShort", [](auto l) { return l[0] + l[1]; },
               "line 3: the file ends before its header"},
        Damage{"ABadSeed", [](auto l) { return joined(replaced(l, 3, "seed five")); },
               "line 3: the seed is not a whole number"},
        Damage{"AnUnknownInput",
               [](auto l) {
                 const std::size_t at = firstCall(l);
                 return joined(replaced(
                     l, at, "input " + l[at - 1].substr(6, l[at - 1].find(' ', 6) - 6) + " dance the polka"));
               },
               "unknown input \"dance\""},
        Damage{"AnInputOfAClassTheGameHasNot",
               [](auto l) {
                 return joined(replaced(l, firstCall(l), "input 105 call Nobody.PlayButton_OnClick"));
               },
               "unknown behaviour class \"Nobody\""},
        Damage{"AGarbledLine", [](auto l) { return joined(replaced(l, firstCall(l), "input 1%%5 ca")); },
               "is not a frame number"},
        Damage{"AnUnknownLine", [](auto l) { return joined(replaced(l, firstCall(l), "wobble 3")); },
               "unknown line \"wobble\""},
        Damage{"ABadDigest", [](auto l) { return joined(replaced(l, 6, "check 1 1 xyz")); },
               "line 6: a digest is a count of trace lines and 16 hex digits"},
        Damage{"FramesGoingBack",
               [](auto l) {
                 l.insert(l.end() - 1, "check 3 1 0123456789abcdef\n");
                 return joined(l);
               },
               "frame 3 comes after frame"},
        Damage{"ALineAfterTheEnd",
               [](auto l) {
                 l.push_back(l[4]);
                 return joined(l);
               },
               "a line after the end line"}),
    test::caseName);

// A file the game stopped writing in the middle (the last line torn): what it holds plays, the
// trace up to there as the recording's, and the message says where the recording ends.
TEST_F(ReplayFiles, AFileCutShortPlaysToWhereItStopsThenSaysSo) {
  const std::string cut = replay_.substr(0, replay_.size() / 2 + 7);
  std::vector<std::string> kept = lines(cut);
  kept.pop_back();  // the torn line
  const std::string last = kept.back();
  const std::string frame =
      last.substr(last.find(' ') + 1, last.find(' ', last.find(' ') + 1) - last.find(' ') - 1);
  const test::RunResult run = replay(cut, "cut.replay");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("the recording ends at frame " + frame + " without its end line"), std::string::npos)
      << run.err;
  ASSERT_FALSE(run.out.empty());
  EXPECT_TRUE(trace_.starts_with(run.out)) << "the part played differs from the recording";
  EXPECT_LT(run.out.size(), trace_.size());
}

// A game that plays otherwise than the recorded one (here: a digest that no longer fits) is
// caught at the frame where they part.
TEST_F(ReplayFiles, AReplayThatPartsFromTheRecordingSaysAtWhichFrame) {
  std::vector<std::string> l = lines(replay_);
  std::size_t at = l.size() / 3;
  while (!l[at].starts_with("check ")) ++at;
  const std::string frame = l[at].substr(6, l[at].find(' ', 6) - 6);
  l[at] = l[at].substr(0, l[at].size() - 2) + (l[at][l[at].size() - 2] == '0' ? "1\n" : "0\n");
  const test::RunResult run = replay(joined(l), "parted.replay");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("parts from the recording at frame " + frame + " "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("(line " + std::to_string(at + 1) + ")"), std::string::npos) << run.err;
}

TEST(ReplayOptions, ARecordingToAFolderThatIsNotThereIsRefused) {
  const test::RunResult run = test::runBinary({"--autoplay", "1", "--record", "/nonexistent/x.replay"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--record"), std::string::npos) << run.err;
}

// Headless, the option table refuses them; in the window, where --seed and --store have a
// place, the replay does.
TEST(ReplayOptions, AReplayExcludesWhatItBringsItself) {
  for (const char* other : {"--seed", "--store"}) {
    const test::RunResult headless = test::runBinary({"--replay", "x.replay", other, "3"});
    EXPECT_EQ(headless.status, 2) << other;
    EXPECT_NE(headless.err.find(std::string(other) + " has no place in the headless replay"),
              std::string::npos)
        << headless.err;
    const test::RunResult film = test::runBinary({"--replay", "x.replay", "--window", other, "3"});
    EXPECT_EQ(film.status, 2) << other;
    EXPECT_NE(film.err.find("--replay plays the recorded session on a store of its own"), std::string::npos)
        << film.err;
  }
}

}  // namespace
