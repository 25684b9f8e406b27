// The menus as the runner paints them: the main menu, its settings dialog with the sound switch
// on and then off, its exit dialog, the level selection, and the lock dialog over the cards. The
// places to look at come from the scene itself, so a change of layout moves them along. Needs
// video with GL ES 3 and skips itself without.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/MainMenuScript.h"
#include "platform/sdl/Window.h"
#include "support/RunBinary.h"
#include "window/MenuShots.h"
#include "window/PngRead.h"

namespace {

using test::Pixel;
constexpr auto at = test::atReference;

// The share of pixels inside `r` (reference pixels) that differ between two pictures.
double changedShare(const platform::sdl::RgbImage& a, const platform::sdl::RgbImage& b,
                    const engine::Rect& r) {
  int changed = 0, all = 0;
  for (float y = r.y; y < r.y + r.height; y += 3) {
    for (float x = r.x; x < r.x + r.width; x += 3) {
      const Pixel p = at(a, x, y), q = at(b, x, y);
      changed += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
      ++all;
    }
  }
  return all ? static_cast<double>(changed) / all : 0.0;
}

class MenuScreenshots : public test::MenuShots {
 protected:
  MenuScreenshots() : MenuShots("menu") {}

  // Paints every screen in one run; the pictures by name.
  std::map<std::string, platform::sdl::RgbImage> paintTheMenus() {
    const std::string script = "boot\nrun 3\n" + shot("menu") +                                             //
                               "call MainMenuScript.SettingButton_OnClick\nrun 0.5\n" + shot("settings") +  //
                               "call MainMenuScript.Sond_On_Off\nrun 0.3\n" + shot("soundOff") +            //
                               "call MainMenuScript.Back_SettingButton_OnClick\nrun 1.2\n"
                               // The interstitial that comes with it closes by itself after a second.
                               "call MainMenuScript.ExitButton_OnClick\nrun 1.3\n" +
                               shot("exit") +  //
                               "call MainMenuScript.No_ExitButton_OnClick\nrun 1.2\n"
                               "call MainMenuScript.PlayButton_OnClick\nrun 1\n" +
                               shot("selection") +  //
                               "call LevelSelectionScript.PressedLeveButton_OnClick 2\nframes 1\n" +
                               shot("locked");
    const auto result = test::runBinary({"--script", "-", "--seed", "1"}, script);
    EXPECT_EQ(result.status, 0) << result.err;
    std::map<std::string, platform::sdl::RgbImage> pictures;
    for (const char* name : {"menu", "settings", "soundOff", "exit", "selection", "locked"}) {
      pictures[name] = picture(name);
    }
    return pictures;
  }
};

TEST_F(MenuScreenshots, EachScreenShowsWhatItsButtonsOpened) {
  auto pictures = paintTheMenus();
  for (const auto& [name, picture] : pictures) {
    SCOPED_TRACE(name);
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
  }
  // Each dialog covers the menu where its panel sits.
  EXPECT_GT(changedShare(pictures["menu"], pictures["settings"], placeOf("SettingsDialog/Panel")), 0.8);
  EXPECT_GT(changedShare(pictures["menu"], pictures["exit"], placeOf("ExitDialog/Panel")), 0.8);
  // The lock dialog takes the cards' place, its padlock in the accent colour.
  EXPECT_GT(changedShare(pictures["selection"], pictures["locked"], placeOf("LockDialog")), 0.5);
  const engine::Rect padlock = placeOf("LockDialog/LockBody");
  const Pixel gold = at(pictures["locked"], padlock.x + padlock.width * 0.8f, padlock.y + padlock.height / 2);
  EXPECT_GE(gold.r, 230);
  EXPECT_GE(gold.g, 170);
  EXPECT_LE(gold.b, 70);

  // The sound switch shows its setting: on, then off once flipped.
  EXPECT_EQ(switchIn(pictures["settings"], "SoundButton"), test::SwitchShows::On);
  EXPECT_EQ(switchIn(pictures["soundOff"], "SoundButton"), test::SwitchShows::Off);
}

}  // namespace
