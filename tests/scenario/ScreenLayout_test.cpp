// Every screen the game has, laid out on a wide window, a tall one and a phone held upright, at
// both of the player's text sizes: read
// through the runner's `layout`, no text's glyphs leave its box or the screen, no control leaves
// the screen, no text or control lies under the banner while it shows, and every control is a
// fingertip wide and tall.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunBinary.h"

namespace {

// From the splash, as a player comes, so the menus' banner is up.
const std::string kToMenu = "boot\nrun 4\n";
const std::string kToLevels = kToMenu + "call MainMenuScript.PlayButton_OnClick\nrun 2\n";
const std::string kToCharacters = kToLevels + "call LevelSelectionScript.StartButton_OnClick\nrun 3\n";
const std::string kToDuel = kToCharacters + "call CarSelectionScript.LetsStart\nrun 2\n";
const std::string kToPlay = kToDuel + "call GamePlay_Script.OKButton_Onclick\nrun 1\n";
const std::string kToLoadedDuel = "load GamePlay\nrun 1\n";
const std::string kWeakSlap =
    "press GamePlay_Script\nset PlayerScript.Accuracy.x 200\nset PlayerScript.Power 0.1\n"
    "release GamePlay_Script\nrun 4\n";
const std::string kStrongSlap =
    "press GamePlay_Script\nset PlayerScript.Accuracy.x 0\nset PlayerScript.Power 0.9\n"
    "release GamePlay_Script\nrun 4\n";

struct ScreenState {
  const char* name;
  std::string script;  // the steps to it; `layout` follows
  const char* seed = "3";
};

const ScreenState kStates[] = {
    {"MainMenu", kToMenu},
    {"Settings", kToMenu + "call MainMenuScript.SettingButton_OnClick\nrun 1\n"},
    {"ExitDialog", kToMenu + "call MainMenuScript.ExitButton_OnClick\nrun 1\n"},
    {"LevelsFirstPage", kToLevels},
    {"LevelsSecondPage", kToLevels + "call LevelSelectionScript.NextButton_OnClick\nrun 1\n"},
    {"LockDialog", kToLevels + "call LevelSelectionScript.PressedLeveButton_OnClick 2\nrun 1\n"},
    {"Characters", kToCharacters},
    {"NotEnoughCash", "pref set cash int 0\n" + kToCharacters +
                          "call CarSelectionScript.NextCar\ncall CarSelectionScript.PurchaseCar\nrun 1\n"},
    {"BuyCharacter", "pref set cash int 900\n" + kToCharacters +
                         "call CarSelectionScript.NextCar\ncall CarShowroom.LockButton_OnClick\nrun 1\n"},
    {"DuelObjective", kToDuel},
    // A duel opened straight away starts the advert SDK there, and its banner stays up.
    {"DuelObjectiveUnderTheBanner", kToLoadedDuel},
    {"LoadingTheMenu", kToPlay + "call GamePlay_Script.PauseButton_OnClick\nrun 0.5\n"
                                 "call GamePlay_Script.MainMenuButton_OnClick\nrun 0.5\n"},
    {"DuelHud", kToPlay},
    {"Pause", kToPlay + "call GamePlay_Script.PauseButton_OnClick\nrun 1\n"},
    {"Win",
     kToLoadedDuel + "call GamePlay_Script.OKButton_Onclick\nrun 0.5\n" + kStrongSlap + kStrongSlap +
         kStrongSlap + "run 2\n",
     "2"},  // against opponent 2, whom three good slaps knock out
    {"Loss", "ads nofill\n" + kToPlay + kWeakSlap + kWeakSlap + "run 2\n"},
    {"Revive", kToPlay + kWeakSlap + kWeakSlap + "run 1\n"},
    {"MoreTime", kToPlay + "call GameOverScript.GetMoreTime\nrun 1\n"},
    {"StageHud", "load Stage\nrun 5\n"},
    {"StageAward",
     "load Stage\nrun 5\nmove LevelComplete 0 0 605\nset GamePlay_Script.damage 75\n"
     "contact LevelComplete Environment\nrun 1\n"},
    {"TimeUp", "load Stage\nrun 1\ncall Countdown.startTimer 2\nrun 4\n"},
};

struct ScreenSize {
  const char* name;
  int width, height;
};

// The wide screen first: the design's own.
constexpr ScreenSize kSizes[] = {{"Wide", 1280, 720}, {"Tall", 720, 1280}, {"Phone", 390, 844}};

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool within(const Box& outer, float slack) const {
    return x >= outer.x - slack && y >= outer.y - slack && x + w <= outer.x + outer.w + slack &&
           y + h <= outer.y + outer.h + slack;
  }
  bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

struct Laid {
  std::string line, name, kind;
  Box box, ink;
};

struct Layout {
  std::vector<Laid> widgets;
  bool banner = false;
  Box bannerBox;
};

Layout parse(const std::string& trace) {
  Layout out;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string time, kind;
    words >> time >> kind;
    if (kind != "layout") continue;
    Laid w;
    w.line = line;
    words >> w.name;
    if (w.name == "banner") {
      out.banner = true;
      words >> out.bannerBox.x >> out.bannerBox.y >> out.bannerBox.w >> out.bannerBox.h;
      continue;
    }
    words >> w.kind >> w.box.x >> w.box.y >> w.box.w >> w.box.h;
    std::string ink;
    if (w.kind == "text") words >> ink >> w.ink.x >> w.ink.y >> w.ink.w >> w.ink.h;
    out.widgets.push_back(w);
  }
  return out;
}

// The player's text size: the store's switch, set before the game starts.
struct TextSize {
  const char* name;
  const char* prefs;
};
constexpr TextSize kTextSizes[] = {{"Text", ""}, {"LargeText", "pref set a11y.largeText int 1\n"}};

void PrintTo(const TextSize& text, std::ostream* out) { *out << text.name; }
void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name; }
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

using Case = std::tuple<ScreenState, ScreenSize, TextSize>;
class ScreenLayout : public ::testing::TestWithParam<Case> {};

Layout layoutAt(const ScreenState& state, const TextSize& text, int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height);
  const auto result = test::runBinary({"--script", "-", "--seed", state.seed, "--screen", screen},
                                      text.prefs + state.script + "layout\n");
  EXPECT_EQ(result.status, 0) << result.err;
  return parse(result.out);
}

bool offScreen(const Box& b, int width, int height) {
  return !b.overlaps({0, 0, static_cast<float>(width), static_cast<float>(height)});
}

TEST_P(ScreenLayout, TextsFitControlsAreFingerSizedAndTheBannerCoversNothing) {
  const auto& [state, size, text] = GetParam();
  const Layout layout = layoutAt(state, text, size.width, size.height);
  ASSERT_FALSE(layout.widgets.empty()) << "nothing laid out";
  // What the design itself has slid off the wide screen (the duel's bars while a dialog shows) is
  // off every screen; the level cards ride a strip that slides past the screen's edges on purpose.
  const Layout wide = layoutAt(state, text, kSizes[0].width, kSizes[0].height);
  ASSERT_EQ(wide.widgets.size(), layout.widgets.size()) << "the same screen at another size";
  std::vector<Box> strip;
  for (const Laid& w : layout.widgets) {
    if (w.kind == "control" && w.name.starts_with("LevelNo")) strip.push_back(w.box);
  }
  constexpr float kSlack = 1.0f;  // a rounding's worth of screen units
  const auto hiddenByDesign = [&](std::size_t i) {
    if (offScreen(wide.widgets[i].box, kSizes[0].width, kSizes[0].height)) return true;
    for (const Box& card : strip) {
      if (layout.widgets[i].box.within(card, kSlack)) return true;
    }
    return false;
  };
  const Box whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (std::size_t i = 0; i < layout.widgets.size(); ++i) {
    const Laid& w = layout.widgets[i];
    if (w.kind == "text" && w.ink.w > 0) {
      EXPECT_TRUE(w.ink.within(w.box, kSlack)) << "ink leaves its box: " << w.line;
      EXPECT_TRUE(hiddenByDesign(i) || w.ink.within(whole, kSlack)) << "off the screen: " << w.line;
    }
    if (w.kind == "control") {
      EXPECT_GE(w.box.w, 44.0f - 0.1f) << "too narrow: " << w.line;
      EXPECT_GE(w.box.h, 44.0f - 0.1f) << "too low: " << w.line;
      EXPECT_TRUE(hiddenByDesign(i) || w.box.within(whole, kSlack)) << "off the screen: " << w.line;
    }
    if (!layout.banner || w.kind == "image") continue;
    const Box& shown = w.kind == "text" ? w.ink : w.box;
    if (shown.w > 0) {
      EXPECT_FALSE(shown.overlaps(layout.bannerBox)) << "under the banner: " << w.line;
    }
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
         std::get<2>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kStates), ::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kTextSizes)),
                         caseName);

}  // namespace
