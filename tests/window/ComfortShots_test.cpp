// The settings dialog's comfort switches as the runner paints them: all off at first, on once
// flipped, each beside the others; and the larger text makes the dialog's title larger. The
// places come from the scene itself. Needs video with GL ES 3 and skips itself without.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "support/RunBinary.h"
#include "window/MenuShots.h"
#include "window/PngRead.h"

namespace {

using test::Pixel;
constexpr auto at = test::atReference;

// The pixels in `r` (reference pixels) of the accent colour the title is written in.
int accentPixels(const platform::sdl::RgbImage& image, const engine::Rect& r) {
  int count = 0;
  for (float y = r.y; y < r.y + r.height; y += 1.5f) {
    for (float x = r.x; x < r.x + r.width; x += 1.5f) {
      const Pixel p = at(image, x, y);
      count += (p.r > 200 && p.g > 150 && p.b < 80) ? 1 : 0;
    }
  }
  return count;
}

class ComfortShots : public test::MenuShots {
 protected:
  ComfortShots() : MenuShots("comfort") {}
};

TEST_F(ComfortShots, TheSwitchesShowTheirSettingAndLargerTextShows) {
  const std::string script =
      "boot\nrun 3\ncall MainMenuScript.SettingButton_OnClick\nrun 0.5\n" + shot("off") +
      "call AccessibilitySwitches.Switch_On_Off \"a11y.tapToAim\"\n"
      "call AccessibilitySwitches.Switch_On_Off \"a11y.colourSafe\"\nrun 0.3\n" +
      shot("two") + "call AccessibilitySwitches.Switch_On_Off \"a11y.largeText\"\n" + shot("large");
  const auto result = test::runBinary({"--script", "-", "--seed", "1"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  std::map<std::string, platform::sdl::RgbImage> pictures;
  for (const char* name : {"off", "two", "large"}) pictures[name] = picture(name);

  struct Switch {
    const char* name;
    bool onInTwo;
  };
  const Switch switches[] = {{"TapToAimButton", true},
                             {"ReducedMotionButton", false},
                             {"ColourSafeButton", true},
                             {"LargeTextButton", false}};
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.name);
    for (const auto& [picture, on] : {std::pair{"off", false}, std::pair{"two", s.onInTwo}}) {
      SCOPED_TRACE(picture);
      EXPECT_EQ(switchIn(pictures[picture], s.name), on ? test::SwitchShows::On : test::SwitchShows::Off);
    }
  }
  // The title has room in its box, so it grows by the whole step, a quarter wider and taller: its
  // ink covers about half as much again.
  const engine::Rect title = placeOf("SettingsDialog/Panel/Title");
  const int before = accentPixels(pictures["two"], title);
  const int after = accentPixels(pictures["large"], title);
  EXPECT_GT(before, 500);
  EXPECT_GT(after, before * 1.35) << before << " -> " << after;
  EXPECT_LT(after, before * 1.8) << before << " -> " << after;
}

}  // namespace
