// Runs every script under scripts/ through the real binary and checks its trace.
//
// NAME.script is the script, run with the seed its first line names ("# seed: N", else 1);
// NAME.expect lists trace lines that must appear in this order (other lines may come between
// them); a line "!TEXT" in it says no trace line may contain TEXT.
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

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> scriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(SLAPDUEL_TEST_DATA) / "scenario" / "scripts")) {
    if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ScenarioScript : public ::testing::TestWithParam<std::string> {};

std::string seedOf(const std::string& script) {
  const std::string marker = "# seed: ";
  return script.starts_with(marker) ? script.substr(marker.size(), script.find('\n') - marker.size()) : "1";
}

TEST_P(ScenarioScript, PrintsTheExpectedTrace) {
  const fs::path dir = fs::path(SLAPDUEL_TEST_DATA) / "scenario" / "scripts";
  const fs::path script = dir / (GetParam() + ".script");
  const auto result = test::runBinary({"--script", script.string(), "--seed", seedOf(slurp(script))});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto trace = lines(result.out);
  std::size_t at = 0;
  for (const std::string& expected : lines(slurp(dir / (GetParam() + ".expect")))) {
    if (expected.starts_with('!')) {
      for (const auto& line : trace) EXPECT_EQ(line.find(expected.substr(1)), std::string::npos) << line;
      continue;
    }
    while (at < trace.size() && trace[at] != expected) ++at;
    ASSERT_LT(at, trace.size()) << "missing, or out of order: " << expected << "\n--- trace:\n" << result.out;
    ++at;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioScript, ::testing::ValuesIn(scriptNames()), test::caseName);

}  // namespace
