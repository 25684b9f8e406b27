// The binary's exit statuses and messages for bad invocations and bad scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/RunBinary.h"

namespace {

TEST(CommandLine, ABadScriptLineExitsWithTwoNamingTheLine) {
  // The script goes in as text on standard input, which is what "-" selects. Its first two lines
  // are good, so the message has to count to the third.
  const auto result = test::runBinary({"--script", "-"}, "boot\nrun 1\nwobble\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");  // checked whole before anything ran
  EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("wobble"), std::string::npos) << result.err;
  // One newline means the message is a single line, with no usage text or second error after it.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--script"},
                                               {"--script", "/nonexistent/x.script"},
                                               {"--seed", "abc", "--script", "-"},
                                               {"--frobnicate"},
                                               {"--scene", "Nowhere"},
                                               {"--screen", "720", "--script", "-"},
                                               {"--screen", "99x1280", "--script", "-"},
                                               {"--screen", "720x9000", "--script", "-"},
                                               {"--screen", "720x1280x3", "--script", "-"}}) {
    const auto result = test::runBinary(args);
    EXPECT_EQ(result.status, 2) << args.front();
    EXPECT_FALSE(result.err.empty());
  }
}

TEST(CommandLine, AStoreGivenByPathKeepsItsValuesAcrossRuns) {
  // The process id in the name keeps test processes running at the same time from sharing a
  // database.
  const std::string store =
      (std::filesystem::temp_directory_path() / ("slapduel-cl-" + std::to_string(getpid()) + ".db")).string();
  ASSERT_EQ(test::runBinary({"--store", store, "--script", "-"}, "pref set cash int 777\n").status, 0);
  const auto second = test::runBinary({"--store", store, "--script", "-"}, "pref get cash int\n");
  // The second script sets nothing, so 777 can only have come from the file the first run left.
  EXPECT_EQ(second.out, "0.000 get cash = 777\n");
  // SQLite in write-ahead mode keeps a log and a shared-memory file beside the database. Removing
  // one that does not exist is no error, so it does not matter which of them remain.
  for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(store + ext);
}

TEST(CommandLine, AHandlerReachedBeforeItsBehaviourStartedIsRefusedNamingTheLine) {
  // Each of these met references the start step sets: the loaded scene has run no frame yet.
  for (const char* script :
       {"load GamePlay\npress GamePlay_Script\n", "load GamePlay\nrelease GamePlay_Script\n",
        "load GamePlay\ncall GamePlay_Script.SliderOnValueChange\n",
        "load GamePlay\ncall GamePlay_Script.VideoReward\n",
        "load GamePlay\ncall GameOverScript.FailChecker\n",
        "load GamePlay\ncall GameOverScript.LevelFailed\n",
        "load GamePlay\ncall GameOverScript.GetMoreTime\n",
        "load Sandbox\ntrigger-enter ParticalsCollion Player\n",
        "load Sandbox\ntrigger-exit ParticalsCollion Player Hero\n",
        "load Sandbox\ncontact RangdollController Enemy Opponent\n"}) {
    const auto result = test::runBinary({"--seed", "1", "--script", "-"}, script);
    EXPECT_EQ(result.status, 2) << script;
    EXPECT_NE(result.err.find("line 2: "), std::string::npos) << script << result.err;
    EXPECT_NE(result.err.find("run a frame first"), std::string::npos) << script << result.err;
  }
  // One frame later the same press is a slap like any other.
  EXPECT_EQ(
      test::runBinary({"--seed", "1", "--script", "-"}, "load GamePlay\nframes 1\npress GamePlay_Script\n")
          .status,
      0);
}

// Each kind of scene gives the match controller only its own parts: the stage has no fighter and
// no duel dialog, a duel room no car controls, and a duel whose numbers a script changed after the
// build has no fighter in play. What needs a part that is not there is a name that does not
// resolve in that scene.
TEST(CommandLine, AnOperationOnAPartTheSceneLacksExitsWithTwoNamingTheLine) {
  struct Case {
    const char* scene;
    const char* meddling;  // between the load and the first frame
    const char* line;
    const char* part;
  };
  const char* const fighters = "needs the duel's fighters in play: not there in scene ";
  const char* const dialogs = "needs the duel's screen and dialogs: not there in scene ";
  const char* const carControls = "needs the stage's car controls: not there in scene ";
  const Case cases[] = {
      {"Stage", "", "call GamePlay_Script.VideoReward", fighters},
      {"Stage", "", "call GamePlay_Script.OnPointerDown", fighters},
      {"Stage", "", "call GamePlay_Script.OnPointerUp", fighters},
      {"Stage", "", "call GamePlay_Script.SliderOnValueChange", fighters},
      {"Stage", "", "press GamePlay_Script", fighters},
      {"Stage", "", "release GamePlay_Script", fighters},
      {"Stage", "", "call GamePlay_Script.PauseButton_OnClick", dialogs},
      {"GamePlay", "", "call GamePlay_Script.enableCarControls", carControls},
      {"GamePlayTavern", "", "call GamePlay_Script.RepairButton", carControls},
      {"GamePlay", "state set carNo 0\n", "release GamePlay_Script", fighters},
      {"GamePlay", "state set levelNo 0\n", "call GamePlay_Script.VideoReward", fighters},
      {"GamePlayRooftop", "state set levelNo 9\n", "call GamePlay_Script.HealthButton", fighters},
  };
  for (const Case& c : cases) {
    const std::string script =
        std::string("load ") + c.scene + "\n" + c.meddling + "frames 1\n" + c.line + "\nframes 1\n";
    const int line = *c.meddling ? 4 : 3;
    const auto result = test::runBinary({"--seed", "1", "--script", "-"}, script);
    EXPECT_EQ(result.status, 2) << script << result.err;
    EXPECT_NE(result.err.find("line " + std::to_string(line) + ": GamePlay_Script."), std::string::npos)
        << script << result.err;
    EXPECT_NE(result.err.find(c.part + std::string(c.scene) + "\n"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// A character number the duel has no character for: the load is that line's fault.
TEST(CommandLine, ACharacterNumberWithoutACharacterStopsAtTheLoadWithTwo) {
  for (const int carNo : {0, -1, 8, 99}) {
    const std::string script = "state set carNo " + std::to_string(carNo) + "\nload GamePlay\nframes 1\n";
    const auto result = test::runBinary({"--seed", "1", "--script", "-"}, script);
    EXPECT_EQ(result.status, 2) << carNo;
    EXPECT_EQ(result.out, "") << carNo;  // no scene became current
    EXPECT_NE(result.err.find("line 2: SCENE GamePlay: GamePlay_Script.Cars has no entry for number " +
                              std::to_string(carNo)),
              std::string::npos)
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  // The stage has no characters to choose from, and the first and last character build.
  for (const char* script :
       {"state set carNo 0\nload Stage\nframes 1\n", "state set carNo 1\nload GamePlay\nframes 1\n",
        "state set carNo 7\nload GamePlay\nframes 1\n"}) {
    EXPECT_EQ(test::runBinary({"--seed", "1", "--script", "-"}, script).status, 0) << script;
  }
}

TEST(CommandLine, AWaitPastOneGameDayExitsWithTwoBeforeTheFirstLineRuns) {
  // 1e20 is more than a 64-bit integer can hold, 1e17 still fits in one, and 2147483647 is the
  // largest 32-bit int. Each has to meet the limit and not wrap round into a short wait.
  for (const char* script : {"boot\nrun 1e20\n", "boot\nrun 1e17\n", "boot\nframes 2147483647\n"}) {
    const auto result = test::runBinary({"--script", "-"}, script);
    EXPECT_EQ(result.status, 2) << script;
    EXPECT_EQ(result.out, "") << script;
    EXPECT_NE(result.err.find("line 2: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("past the limit of"), std::string::npos) << result.err;
  }
}

// Takes the display variables away for one test and gives them back after.
class NoDisplay {
 public:
  NoDisplay() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      // Copied into a string before the variable is removed, because the pointer from getenv need
      // not stay valid after unsetenv.
      if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
      unsetenv(kNames[i]);
    }
  }
  ~NoDisplay() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      // Variables that were not set before are left unset. The final 1 lets setenv overwrite a
      // value set in the meantime.
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
    }
  }

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  // An optional, so that a variable that was set to nothing is told apart from one that was not
  // set.
  std::optional<std::string> saved_[std::size(kNames)];
};

TEST(CommandLine, ArgumentsThatCannotWorkExitWithTwoAndOneLineBeforeAnythingRuns) {
  // Has to be a named object: it keeps the variables away until the test ends, and an unnamed
  // temporary would put them back at once. The binaries started below inherit this environment.
  const NoDisplay noDisplay;
  const std::string folder = std::filesystem::temp_directory_path().string();
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Case& c : {
           Case{{"--script", folder}, "is a folder, not a script file"},
           Case{{"--store", "", "--script", "-"}, "--store needs a database file"},
           Case{{"--store", "", "--autoplay", "1"}, "--store needs a database file"},
           Case{{"--store", folder, "--script", "-"}, "is a folder, not a database file"},
           Case{{"--screenshot", "/nonexistent/shot.png", "--after", "0"}, "no folder \"/nonexistent\""},
           Case{{"--screenshot", folder, "--after", "0"}, "--screenshot needs a file name"},
           Case{{}, "use --autoplay or --script"},
           Case{{"--window", "--seed", "3"}, "use --autoplay or --script"},
       }) {
    // The script text is valid, so only the arguments can be the cause of the refusal.
    const auto result = test::runBinary(c.args, "boot\n");
    const std::string args = ::testing::PrintToString(c.args);
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_EQ(result.out, "") << args;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the program's name.
    EXPECT_EQ(result.err.rfind("slapduel: ", 0), 0u) << args << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << args << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << args << result.err;
  }
}

// Found by the parser's fuzz run: a screenshot name the system refuses (a file name or a folder
// name past its length) escaped as a file-system error, exit 1 and not a line.
TEST(CommandLine, AScreenshotNameTheSystemRefusesIsABadLine) {
  // Common file systems allow 255 bytes for one name. The first path breaks that in its file name,
  // the second in its folder.
  for (const std::string& name : {std::string(5000, 'p') + ".png", "/" + std::string(300, 'd') + "/x.png"}) {
    const auto result = test::runBinary({"--script", "-"}, "boot\nscreenshot \"" + name + "\"\n");
    EXPECT_EQ(result.status, 2) << name.size();
    EXPECT_EQ(result.out, "");
    // The message may repeat the 5000-character name, so a failure shows only its first 200
    // characters.
    EXPECT_TRUE(result.err.find("line 2: cannot use") != std::string::npos) << result.err.substr(0, 200);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
  }
}

}  // namespace
