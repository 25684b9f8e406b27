// Words into lines: as few as the width allows, evened out, no line starting or ending in a space.
#include "engine/ui/LineBreak.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

// Ten pixels a character, spaces included.
float monospace(std::string_view line) { return 10.0f * static_cast<float>(line.size()); }

struct Case {
  std::string name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LineBreak : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreak, BreaksByWordsIntoEvenLines) {
  const Case& c = GetParam();
  EXPECT_EQ(engine::breakLines(c.text, c.width, monospace), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreak,
    ::testing::Values(
        Case{"FitsOnOneLine", "WATCH VIDEO", 200, {"WATCH VIDEO"}},
        // First fit would leave "SLAP" alone under a full line.
        Case{"NoStrandedLastWord", "HOLD TO AIM, RELEASE TO SLAP", 240, {"HOLD TO AIM,", "RELEASE TO SLAP"}},
        Case{"EvenThreeLines",
             "Hold the pad: release on green for accuracy, while the meter is high for power.",
             400,
             {"Hold the pad: release on", "green for accuracy, while", "the meter is high for power."}},
        Case{"SpacesNeverLeadOrTrail", "  SPACED   OUT  WORDS ", 80, {"SPACED", "OUT", "WORDS"}},
        Case{"ANewlineAlwaysBreaks", "OK\nA LONGER LINE", 500, {"OK", "A LONGER LINE"}},
        Case{"AWordWiderThanTheBoxStandsAlone", "A UNBREAKABLEWORD B", 60, {"A", "UNBREAKABLEWORD", "B"}},
        Case{"NothingIsOneEmptyLine", "", 100, {""}}),
    test::caseName);

}  // namespace
