#pragma once
// A fixture for the tests that paint the main menu's screens through the runner and look at
// them: a folder for the pictures (skipped without video and GL ES 3), and where the scene puts
// each widget, taken from the game itself so a change of layout moves the places along.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "support/GameSessionTest.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace test {

// What a setting's switch shows: its knob at the track's right end on green, or at its left end
// with the track grey; anything else is neither.
enum class SwitchShows { On, Off, Neither };

class MenuShots : public GameSessionTest {
 protected:
  // `kind` keeps different tests' folders apart in the temporary folder.
  explicit MenuShots(std::string kind) : kind_(std::move(kind)) {}

  void SetUp() override {
    if (!whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << whyNoGlWindow();
    folder_ =
        std::filesystem::temp_directory_path() / ("slapduel-" + kind_ + "-shots-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    GameSessionTest::TearDown();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // The script's line that paints the picture `name`, and the picture it painted.
  std::string shot(const std::string& name) const {
    return "screenshot " + (folder_ / (name + ".png")).string() + "\n";
  }
  platform::sdl::RgbImage picture(const std::string& name) const {
    return readPng(folder_ / (name + ".png"));
  }

  // The widget at `path` ("Title", or "Dialog/Panel/Title" where the name alone is not enough),
  // shown as it is when its dialog is open. The game opens on the main menu at the first call.
  engine::Rect placeOf(const std::string& path) {
    if (!session_) {
      openGame(1);
      session_->engine().scenes().loadScene("MainMenu");
      session_->frame();
    }
    for (engine::GameObject* object : scene().allObjects()) {
      if (!named(*object, path)) continue;
      // The rectangle needs the parents active, as its screen has them.
      for (engine::Transform* t = &object->transform(); t; t = t->parent()) t->gameObject().setActive(true);
      for (const auto& c : object->components()) {
        if (auto* w = dynamic_cast<engine::Widget*>(c.get())) return w->screenRect();
      }
    }
    ADD_FAILURE() << "no widget " << path;
    return {};
  }

  // The switch whose button is at `path`, as `image` shows it.
  SwitchShows switchIn(const platform::sdl::RgbImage& image, const std::string& path) {
    const auto centre = [&](const char* end) {
      const engine::Rect r = placeOf(path + "/" + end);
      return atReference(image, r.x + r.width / 2, r.y + r.height / 2);
    };
    const Pixel left = centre("TrackLeft"), right = centre("TrackRight");
    const auto white = [](Pixel p) { return std::min({p.r, p.g, p.b}) >= 235; };
    const auto green = [](Pixel p) { return p.g > p.r + 60 && p.g > p.b + 60; };
    const auto grey = [](Pixel p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 40; };
    if (white(right) && green(left)) return SwitchShows::On;
    if (white(left) && grey(right) && !white(right)) return SwitchShows::Off;
    return SwitchShows::Neither;
  }

 private:
  // Whether `object` is named by the end of `path`, its parents by the rest.
  static bool named(const engine::GameObject& object, std::string path) {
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

  std::string kind_;
  std::filesystem::path folder_;
};

}  // namespace test
