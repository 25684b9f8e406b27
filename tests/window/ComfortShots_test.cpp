// The settings dialog's comfort switches as the runner paints them: all grey at first, white once
// flipped, each beside the others; and the larger text makes the dialog's title larger. The
// places come from the scene itself. Needs video with GL ES 3 and skips itself without.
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
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;

using test::Pixel;
constexpr auto at = test::atReference;

// Whether `object` is named by the end of `path` ("Dialog/Panel/Title"), its parents by the rest.
bool named(const engine::GameObject& object, std::string path) {
  const engine::Transform* step = &object.transform();
  while (step) {
    const std::size_t slash = path.rfind('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (step->gameObject().name() != last) return false;
    if (slash == std::string::npos) return true;
    path.resize(slash);
    step = step->parent();
  }
  return false;
}

// Where the main menu puts a widget, shown as it is when its dialog is open.
engine::Rect placeOf(const std::string& path) {
  registerGameTypes();
  platform::TempStore store;
  app::GameSession session(app::SessionOptions{store.file(), scenes::gameScenes(), 1});
  session.engine().scenes().loadScene("MainMenu");
  session.frame();
  for (engine::GameObject* object : session.engine().scene()->allObjects()) {
    if (!named(*object, path)) continue;
    for (engine::Transform* t = &object->transform(); t; t = t->parent()) t->gameObject().setActive(true);
    for (const auto& c : object->components()) {
      if (auto* w = dynamic_cast<engine::Widget*>(c.get())) return w->screenRect();
    }
  }
  ADD_FAILURE() << "no widget " << path;
  return {};
}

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

class ComfortShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    folder_ = fs::temp_directory_path() / ("slapduel-comfort-shots-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  std::string shot(const std::string& name) {
    return "screenshot " + (folder_ / (name + ".png")).string() + "\n";
  }
  fs::path folder_;
};

TEST_F(ComfortShots, TheSwitchesShowTheirSettingAndLargerTextShows) {
  const std::string script =
      "boot\nrun 3\ncall MainMenuScript.SettingButton_OnClick\nrun 0.5\n" + shot("off") +
      "call AccessibilitySwitches.Switch_On_Off \"a11y.tapToAim\"\n"
      "call AccessibilitySwitches.Switch_On_Off \"a11y.colourSafe\"\n" +
      shot("two") + "call AccessibilitySwitches.Switch_On_Off \"a11y.largeText\"\n" + shot("large");
  const auto result = test::runBinary({"--script", "-", "--seed", "1"}, script);
  ASSERT_EQ(result.status, 0) << result.err;
  std::map<std::string, platform::sdl::RgbImage> pictures;
  for (const char* name : {"off", "two", "large"})
    pictures[name] = test::readPng(folder_ / (std::string(name) + ".png"));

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
    const engine::Rect r = placeOf(s.name);
    for (const auto& [picture, on] : {std::pair{"off", false}, std::pair{"two", s.onInTwo}}) {
      SCOPED_TRACE(picture);
      // Left of the label, on the switch's face: white on, grey off.
      const Pixel p = at(pictures[picture], r.x + 8, r.y + r.height / 2);
      for (int channel : {p.r, p.g, p.b}) {
        if (on) {
          EXPECT_GE(channel, 235);
        } else {
          EXPECT_NEAR(channel, 128, 12);
        }
      }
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
