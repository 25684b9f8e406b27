// The option table is the command line: the parser takes every row in the modes it names and
// in no other, and --help and the README list exactly its rows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameVersion.h"
#include "support/RunBinary.h"

namespace {

std::set<std::string> optionNamesIn(const std::string& text) {
  static const std::regex kOption("(^|[^-\\w])(--[a-z][a-z-]*)");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kOption); it != std::sregex_iterator(); ++it)
    names.insert((*it)[2]);
  return names;
}

std::set<std::string> tableNames() {
  std::set<std::string> names;
  for (const app::Option& option : app::options()) names.emplace(option.name);
  return names;
}

// A value each kind of argument takes, and what an option cannot go without.
std::vector<std::string> withValue(const app::Option& option) {
  static const std::map<std::string, std::vector<std::string>, std::less<>> kCompanions = {
      {"--screenshot", {"--after", "1"}}, {"--after", {"--screenshot", "a.png"}}};
  std::vector<std::string> args{std::string(option.name)};
  if (option.argument == "N" || option.argument == "[N]" || option.argument == "SECONDS") {
    args.emplace_back("2");
  } else if (option.argument == "WxH") {
    args.emplace_back("720x1280");
  } else if (!option.argument.empty()) {
    args.emplace_back("a.png");
  }
  if (auto it = kCompanions.find(option.name); it != kCompanions.end())
    args.insert(args.end(), it->second.begin(), it->second.end());
  return args;
}

unsigned modeOf(const app::CommandLine& line) {
  if (line.script) return app::kScriptMode;
  return line.window ? app::kWindowMode : app::kAutoplayMode;
}

TEST(OptionTable, EveryOptionIsTakenInItsModesAndNoOther) {
  const std::map<unsigned, std::vector<std::string>> kModeArgs = {{app::kWindowMode, {"--window"}},
                                                                  {app::kAutoplayMode, {"--autoplay", "1"}},
                                                                  {app::kScriptMode, {"--script", "-"}}};
  for (const app::Option& option : app::options()) {
    for (const auto& [mode, modeArgs] : kModeArgs) {
      std::vector<std::string> args = modeArgs;
      for (const std::string& arg : withValue(option)) args.push_back(arg);
      const std::string what = ::testing::PrintToString(args);
      try {
        const app::CommandLine line = app::parseCommandLine(args);
        if (line.help || line.version) continue;
        EXPECT_NE(option.modes & modeOf(line), 0u) << what << " ran in a mode the option does not name";
      } catch (const app::UsageError& e) {
        EXPECT_EQ(option.modes & mode, 0u) << what << " refused: " << e.what();
      }
    }
  }
}

// An argument that may be left out takes the next word only when that is no option itself.
TEST(OptionTable, ALeftOutArgumentLeavesTheNextOptionAlone) {
  struct Case {
    std::vector<std::string> args;
    int duels;
    bool help, trace;
  };
  for (const Case& c :
       {Case{{"--autoplay", "7"}, 7, false, false}, Case{{"--autoplay", "-h"}, 3, true, false},
        Case{{"--autoplay", "--trace"}, 3, false, true}, Case{{"--autoplay"}, 3, false, false}}) {
    const app::CommandLine line = app::parseCommandLine(c.args);
    EXPECT_EQ(line.autoplayDuels, c.duels) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.help, c.help) << ::testing::PrintToString(c.args);
    EXPECT_EQ(line.trace, c.trace) << ::testing::PrintToString(c.args);
  }
}

TEST(OptionTable, HelpListsEveryOptionAndNoOther) {
  const std::string help = app::helpText();
  EXPECT_EQ(optionNamesIn(help), tableNames());
  for (const app::Option& option : app::options()) {
    if (!option.alias.empty()) {
      EXPECT_NE(help.find(std::string(option.alias) + ", "), std::string::npos);
    }
    if (!option.argument.empty()) {
      EXPECT_NE(help.find(std::string(option.name) + " " + std::string(option.argument)), std::string::npos);
    }
  }
}

// The README's section on the command line names the same options.
TEST(OptionTable, TheReadmeListsEveryOptionAndNoOther) {
  std::ifstream in(std::string(SLAPDUEL_TEST_DATA) + "/../README.md");
  const std::string readme{std::istreambuf_iterator<char>(in), {}};
  const std::size_t start = readme.find("\n## The command line\n");
  ASSERT_NE(start, std::string::npos) << "README.md has no section \"The command line\"";
  const std::size_t end = readme.find("\n## ", start + 1);
  EXPECT_EQ(optionNamesIn(readme.substr(start, end - start)), tableNames());
}

TEST(OptionTable, HelpAndVersionExitWithZero) {
  for (const char* flag : {"--help", "-h"}) {
    const auto result = test::runBinary({flag});
    EXPECT_EQ(result.status, 0) << flag;
    EXPECT_EQ(result.out, app::helpText()) << flag;
    EXPECT_EQ(result.err, "") << flag;
  }
  const auto version = test::runBinary({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "slapduel " + std::string(app::kGameVersion) + "\n");
  // A bad argument still exits with two, pointing at --help.
  const auto bad = test::runBinary({"--frobnicate"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--help"), std::string::npos) << bad.err;
}

}  // namespace
