// The whole trace of every scenario script, and of a short autoplay session, must stay byte for
// byte what traces/ recorded: a refactoring that changes any line of what the game does fails
// here. A change of behaviour that is meant re-records them (record-traces.sh) in its commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarioDir = fs::path(SLAPDUEL_TEST_DATA) / "scenario";

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Recording {
  std::string name;
  std::vector<std::string> args;
};

void PrintTo(const Recording& recording, std::ostream* out) { *out << recording.name; }

std::vector<Recording> recordings() {
  std::vector<Recording> out;
  for (const auto& entry : fs::directory_iterator(kScenarioDir / "scripts")) {
    if (entry.path().extension() != ".script") continue;
    const std::string script = slurp(entry.path());
    const std::string marker = "# seed: ";
    const std::string seed =
        script.starts_with(marker) ? script.substr(marker.size(), script.find('\n') - marker.size()) : "1";
    out.push_back({entry.path().stem().string(), {"--script", entry.path().string(), "--seed", seed}});
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
  out.push_back({"autoplay", {"--autoplay", "3", "--seed", "1", "--trace"}});
  return out;
}

// Where two traces first part, with the line from each, so a failure reads at a glance.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string left, right;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(a, left));
    const bool moreRight = static_cast<bool>(std::getline(b, right));
    if (!moreLeft && !moreRight) return "same lines, different line ends";
    if (!moreLeft || !moreRight || left != right) {
      return "line " + std::to_string(line) + "\n  recorded: " + (moreLeft ? left : "<end>") +
             "\n  now:      " + (moreRight ? right : "<end>");
    }
  }
}

class RecordedTrace : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordedTrace, IsByteForByteTheRecordedOne) {
  const fs::path recorded = kScenarioDir / "traces" / (GetParam().name + ".trace");
  ASSERT_TRUE(fs::exists(recorded)) << recorded << " is missing: run tests/scenario/record-traces.sh";
  const auto result = test::runBinary(GetParam().args);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string expected = slurp(recorded);
  EXPECT_TRUE(result.out == expected) << firstDifference(expected, result.out);
}

INSTANTIATE_TEST_SUITE_P(Traces, RecordedTrace, ::testing::ValuesIn(recordings()), test::caseName);

}  // namespace
