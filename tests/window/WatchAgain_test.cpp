// "Watch again" on a duel's end dialog: when the dialog shows, the session so far is kept as the
// last duel's replay file, watched from the duel's start, and a small control under the dialog's
// buttons offers it (none while an advert covers the dialog). Needs video with GL ES 3 for its
// picture and skips itself without; with SLAPDUEL_KEEP_SHOTS naming a folder, it is left there with the
// kept file.
#include "app/WatchAgain.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/ReplayRecorder.h"
#include "app/ReplayRun.h"
#include "app/SceneQuery.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/Window.h"
#include "support/GameSessionTest.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PixelCount.h"

namespace {

namespace fs = std::filesystem;

class WatchAgainShots : public test::GameSessionTest {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    fs::create_directories(folder_);
    openGame(4, {.ads = &ads_});
    recorder_ =
        std::make_unique<app::ReplayRecorder>((folder_ / "session.replay").string(), *session_, 4, "window");
  }
  void TearDown() override {
    recorder_.reset();
    GameSessionTest::TearDown();
    fs::remove_all(folder_);
  }
  void frames(int count, bool advertShown = false) {
    for (int i = 0; i < count; ++i) {
      session_->frame();
      offer_.afterSteps(&scene(), session_->engine().scenes().sceneSerial(), session_->frames(), *recorder_,
                        advertShown);
    }
  }

  const fs::path folder_ = fs::temp_directory_path() / ("slapduel-watch-" + std::to_string(getpid()));
  platform::SimulatedAdNetwork ads_;
  std::unique_ptr<app::ReplayRecorder> recorder_;
  std::vector<fs::path> opened_;  // the films asked for, none started
  app::WatchAgain offer_{folder_ / "last-duel.replay", [this](const fs::path& file) {
                           opened_.push_back(file);
                           return pid_t{0};
                         }};
};

TEST_F(WatchAgainShots, TheEndDialogKeepsTheDuelAndOffersIt) {
  session_->noteInput("open GamePlay");
  session_->open("GamePlay");
  frames(60);
  EXPECT_TRUE(offer_.items().empty()) << "offered before the duel ended";
  engine::Behaviour* gameOver = app::findBehaviour(scene(), "GameOverScript");
  ASSERT_NE(gameOver, nullptr);
  session_->noteInput("call GameOverScript.LevelFailed");
  app::invoke(*gameOver, "LevelFailed");
  frames(60 * 5, true);
  EXPECT_TRUE(offer_.items().empty()) << "offered under an advert";
  ASSERT_TRUE(app::isShown(*gameOver, "gameOver_Dialog"));  // three seconds after the loss
  frames(1);
  ASSERT_FALSE(offer_.items().empty());

  const app::Replay kept = app::loadReplay((folder_ / "last-duel.replay").string());
  EXPECT_EQ(kept.watchFrom, 1);  // the duel's scene came in with the first frame
  ASSERT_TRUE(kept.end.has_value());
  EXPECT_LE(*kept.end, session_->frames());
  const test::RunResult replayed = test::runBinary({"--replay", (folder_ / "last-duel.replay").string()});
  EXPECT_EQ(replayed.status, 0) << replayed.err;

  // A press on the control asks for the film of the kept file; one beside it does not.
  const platform::sdl::WindowMetrics metrics{1280, 720, 1280, 720};
  auto pressAt = [](float refX, float refY) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(refX / 1.5f);
    event.button.y = static_cast<int>(refY / 1.5f);
    return event;
  };
  const engine::Rect& control = app::WatchAgain::kControl;
  EXPECT_FALSE(offer_.takes(pressAt(control.x - 40.0f, control.y + 10.0f), metrics));
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(offer_.takes(pressAt(control.x + control.width / 2, control.y + control.height / 2), metrics));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], folder_ / "last-duel.replay");

  platform::sdl::Window window(platform::sdl::WindowOptions{.width = 1280, .height = 720, .hidden = true});
  platform::sdl::FramePainter painter(window, nullptr);
  painter.paint(&scene(), {}, offer_.items());
  const platform::sdl::RgbImage picture = window.readBackBuffer();
  if (const char* keep = std::getenv("SLAPDUEL_KEEP_SHOTS")) {
    platform::sdl::writePng(fs::path(keep) / "watch-again.png", picture);
    fs::copy_file(folder_ / "last-duel.replay", fs::path(keep) / "last-duel.replay",
                  fs::copy_options::overwrite_existing);
  }
  // The control's amber label, under the dialog's buttons.
  const engine::Rect& c = app::WatchAgain::kControl;
  const test::Box box{static_cast<int>(c.x / 1.5f), static_cast<int>(c.y / 1.5f),
                      static_cast<int>((c.x + c.width) / 1.5f), static_cast<int>((c.y + c.height) / 1.5f)};
  EXPECT_GT(test::pixelsIn(picture, box, [](int r, int g, int b) { return r > 200 && g > 150 && b < 120; }),
            40);
}

}  // namespace
