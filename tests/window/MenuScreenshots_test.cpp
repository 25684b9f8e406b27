// The menus as the runner paints them: the main menu, its settings dialog with the sound switch
// on and then off, its exit dialog, the level selection, and the lock dialog over the cards. The
// places to look at come from the scene itself, so a change of layout moves them along. Needs
// video with GL ES 3 and skips itself without.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/MainMenuScript.h"
#include "platform/TempStore.h"
#include "platform/sdl/Window.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;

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

// Where the scene puts a widget, on the screen it is shown on.
class Layout {
 public:
  Layout() {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 1});
    session_->engine().scenes().loadScene("MainMenu");
    session_->frame();
  }
  // `name`, or `parent/name` where the name alone is not enough.
  engine::Rect of(const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (engine::GameObject* object : session_->engine().scene()->allObjects()) {
      if (object->name() != name) continue;
      const engine::Transform* up = object->transform().parent();
      if (!parent.empty() && (!up || up->gameObject().name() != parent)) continue;
      // Shown for a moment, as its screen would show it: the rectangle needs the active parents.
      for (engine::Transform* t = &object->transform(); t; t = t->parent()) t->gameObject().setActive(true);
      for (const auto& c : object->components()) {
        if (auto* w = dynamic_cast<engine::Widget*>(c.get())) return w->screenRect();
      }
    }
    ADD_FAILURE() << "no widget " << path;
    return {};
  }

 private:
  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
};

class MenuScreenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    folder_ = fs::temp_directory_path() / ("slapduel-menu-shots-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  std::string shot(const std::string& name) {
    return "screenshot " + (folder_ / (name + ".png")).string() + "\n";
  }

  // Paints every screen in one run; the pictures by name.
  std::map<std::string, platform::sdl::RgbImage> paintTheMenus() {
    const std::string script = "boot\nrun 3\n" + shot("menu") +                                             //
                               "call MainMenuScript.SettingButton_OnClick\nrun 0.5\n" + shot("settings") +  //
                               "call MainMenuScript.Sond_On_Off\n" + shot("soundOff") +                     //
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
      pictures[name] = test::readPng(folder_ / (std::string(name) + ".png"));
    }
    return pictures;
  }

  fs::path folder_;
};

TEST_F(MenuScreenshots, EachScreenShowsWhatItsButtonsOpened) {
  auto pictures = paintTheMenus();
  for (const auto& [name, picture] : pictures) {
    SCOPED_TRACE(name);
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
  }
  Layout layout;
  // Each dialog covers the menu where its panel sits.
  EXPECT_GT(changedShare(pictures["menu"], pictures["settings"], layout.of("SettingsDialog/Panel")), 0.8);
  EXPECT_GT(changedShare(pictures["menu"], pictures["exit"], layout.of("ExitDialog/Panel")), 0.8);
  // The lock dialog takes the cards' place, its padlock in the accent colour.
  EXPECT_GT(changedShare(pictures["selection"], pictures["locked"], layout.of("LockDialog")), 0.5);
  const engine::Rect padlock = layout.of("LockDialog/LockBody");
  const Pixel gold = at(pictures["locked"], padlock.x + padlock.width * 0.8f, padlock.y + padlock.height / 2);
  EXPECT_GE(gold.r, 230);
  EXPECT_GE(gold.g, 170);
  EXPECT_LE(gold.b, 70);

  // The sound switch shows its setting: white, then grey, beside its label.
  const engine::Rect sound = layout.of("SoundButton");
  const Pixel on = at(pictures["settings"], sound.x + 20, sound.y + sound.height / 2);
  const Pixel off = at(pictures["soundOff"], sound.x + 20, sound.y + sound.height / 2);
  EXPECT_GE(std::min({on.r, on.g, on.b}), 235) << on.r << "," << on.g << "," << on.b;
  for (int channel : {off.r, off.g, off.b}) {
    EXPECT_NEAR(channel, 128, 12);
  }
}

}  // namespace
