// A replay file watched in the window: the film plays the recorded duel, and its free camera
// placed behind the opponent looks past them at the player. Needs video with GL ES 3 (a display
// or Xvfb) and skips itself without; with SLAPDUEL_KEEP_SHOTS naming a folder, the pictures are
// left there to be looked at.
#include "app/ReplayFilm.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ReplayPlayer.h"
#include "app/ReplayRun.h"
#include "app/WindowGame.h"
#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/TempStore.h"
#include "support/RunBinary.h"
#include "window/GlWindowProbe.h"
#include "window/PngRead.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

const engine::GameObject* firstActive(const std::vector<engine::GameObject*>& objects) {
  for (const engine::GameObject* object : objects) {
    if (object->activeInHierarchy()) return object;
  }
  return nullptr;
}

class ReplayFilmShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    const test::RunResult recorded =
        test::runBinary({"--autoplay", "1", "--seed", "5", "--record", file_.string()});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    replay_ = app::loadReplay(file_.string());
    app::writeStartingStore(store_.file(), replay_);
  }
  void TearDown() override {
    fs::remove(file_);
    fs::remove(shot_);
  }

  // The film to `seconds` of game time, its picture written by the window's screenshot path.
  app::WindowRun run(double seconds) {
    app::WindowRun run;
    run.storeFile = store_.file();
    run.seed = replay_.seed;
    run.replay = &replay_;
    run.screenshot = shot_;
    run.screenshotAfter = seconds;
    run.hidden = true;
    return run;
  }

  void keep(const std::string& name) {
    if (const char* folder = std::getenv("SLAPDUEL_KEEP_SHOTS"))
      fs::copy_file(shot_, fs::path(folder) / name);
  }

  const fs::path file_ =
      fs::temp_directory_path() / ("slapduel-film-" + std::to_string(getpid()) + ".replay");
  const fs::path shot_ = fs::temp_directory_path() / ("slapduel-film-" + std::to_string(getpid()) + ".png");
  platform::TempStore store_;
  app::Replay replay_;
};

// Mid-duel (the first slaps land at about 15.7 s of this recording).
constexpr double kMidDuel = 16.0;

TEST_F(ReplayFilmShots, TheFreeCameraBehindTheOpponentLooksPastThemAtThePlayer) {
  app::WindowGame game(run(kMidDuel));
  game.film().lookFromBehindOpponent();
  ASSERT_TRUE(game.run());
  keep("film-behind-opponent.png");
  const engine::Scene* scene = game.session().engine().scene();
  ASSERT_NE(scene, nullptr);
  const GamePlay_Script* duel = nullptr;
  for (engine::GameObject* object : scene->allObjects()) {
    if (auto* found = object->getComponent<GamePlay_Script>()) duel = found;
  }
  ASSERT_NE(duel, nullptr) << "the film is not in a duel at " << kMidDuel << " s";
  const engine::GameObject* player = firstActive(duel->Cars);
  const engine::GameObject* opponent = firstActive(duel->LevelsObject);
  ASSERT_TRUE(player && opponent);
  platform::sdl::CameraView view;
  ASSERT_TRUE(game.film().freeCamera(scene, view));
  const Vec3 p = flat(player->transform().position());
  const Vec3 o = flat(opponent->transform().position());
  const Vec3 eye = flat(view.eye);
  // Beyond the opponent, on the line from the player, looking back towards the player.
  EXPECT_GT(engine::dot(eye - o, o - p), 0.0f);
  EXPECT_GT(engine::length(eye - p), engine::length(o - p));
  EXPECT_GT(engine::dot(flat(view.forward), p - o), 0.0f);
}

// The free camera paints another picture than the game's own camera at the same moment.
TEST_F(ReplayFilmShots, TheFreeCameraShowsTheDuelFromElsewhere) {
  {
    app::WindowGame game(run(kMidDuel));
    ASSERT_TRUE(game.run());
  }
  keep("film-game-camera.png");
  const platform::sdl::RgbImage own = test::readPng(shot_);
  {
    app::WindowGame game(run(kMidDuel));
    game.film().lookFromBehindOpponent();
    ASSERT_TRUE(game.run());
  }
  const platform::sdl::RgbImage free = test::readPng(shot_);
  ASSERT_EQ(own.pixels.size(), free.pixels.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < own.pixels.size(); i += 3) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += std::abs(own.pixels[i + c] - free.pixels[i + c]);
    differing += d > 48 ? 1 : 0;
  }
  EXPECT_GT(differing, own.pixels.size() / 3 / 4) << "the free camera's picture is much the game camera's";
}

}  // namespace

// The window keeps a duel when its end dialog shows: a file of the session up to there, to be
// watched from the duel's start, which replays to its end like any other.
TEST_F(ReplayFilmShots, TheLastDuelIsKeptWhenItsEndDialogShowsAndPlaysBack) {
  const fs::path folder = fs::temp_directory_path() / ("slapduel-kept-" + std::to_string(getpid()));
  fs::create_directories(folder);
  {
    app::WindowRun own;
    own.storeFile = store_.file();
    own.seed = 5;
    own.autoplayDuels = 1;  // the hands that play it; a player's window plays the same way
    own.keepDuelsIn = folder;
    own.screenshot = shot_;
    own.screenshotAfter = 120.0;  // the autoplayer stops once it has answered the duel's end
    own.hidden = true;
    app::WindowGame game(own);
    ASSERT_TRUE(game.run());
  }
  keep("film-kept-duel-dialog.png");
  const fs::path kept = folder / "last-duel.replay";
  ASSERT_TRUE(fs::exists(kept));
  EXPECT_TRUE(fs::exists(folder / "session.replay"));
  const app::Replay replay = app::loadReplay(kept.string());
  // From the duel room's first frame, as the same session traces it headless, to the dialog.
  const std::string trace = test::runBinary({"--autoplay", "1", "--seed", "5", "--trace"}).out;
  const std::size_t room = trace.find(" scene GamePlay");
  ASSERT_NE(room, std::string::npos);
  const double roomAt = std::stod(trace.substr(trace.rfind('\n', room) + 1));
  EXPECT_NEAR(static_cast<double>(replay.watchFrom), roomAt * 60.0, 8.0);
  ASSERT_TRUE(replay.end.has_value());
  EXPECT_GT(*replay.end, replay.watchFrom + 3 * 60) << "kept before the duel could have ended";
  const test::RunResult replayed = test::runBinary({"--replay", kept.string()});
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  fs::remove_all(folder);
}

// The photo key writes the picture on screen, named by its frame, into the current folder.
TEST_F(ReplayFilmShots, ThePhotoKeyWritesThePictureOnScreen) {
  const fs::path folder = fs::temp_directory_path() / ("slapduel-photos-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  {
    app::WindowRun film = run(0.0);
    film.screenshot.reset();
    app::WindowGame game(film);
    game.start();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_p;
    SDL_PushEvent(&key);
    for (int tick = 0; tick < 3; ++tick) ASSERT_TRUE(game.tick());
  }
  fs::current_path(before);
  std::vector<fs::path> photos;
  for (const auto& entry : fs::directory_iterator(folder)) photos.push_back(entry.path());
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_TRUE(photos[0].filename().string().starts_with("slapduel-photo-")) << photos[0];
  EXPECT_GT(test::readPng(photos[0]).width, 0);
  fs::remove_all(folder);
}

namespace {

SDL_Event click(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// A person's session in the window (the clicks come as SDL's events) recorded, then played
// headless: the replay traces what the window did, to the end line.
TEST_F(ReplayFilmShots, APlayersWindowSessionReplaysHeadlessToItsTrace) {
  const fs::path recording =
      fs::temp_directory_path() / ("slapduel-own-" + std::to_string(getpid()) + ".replay");
  {
    app::WindowRun own;
    own.storeFile = store_.file();
    own.seed = 9;
    own.record = recording;
    own.hidden = true;
    app::WindowGame game(own);
    game.start();
    int width = 0, height = 0;
    game.window().windowSize(width, height);
    // Taps here and there once the menu shows (after 1.75 s), each at its own moment of game
    // time, however fast the window's frames come.
    long nextTap = 130;
    for (int tick = 0; tick < 100000 && game.session().frames() < 420; ++tick) {
      if (game.session().frames() >= nextTap) {
        const int y = height / 2 + static_cast<int>(nextTap % 7);
        SDL_Event down = click(SDL_MOUSEBUTTONDOWN, width / 2, y);
        SDL_Event up = click(SDL_MOUSEBUTTONUP, width / 2, y);
        SDL_PushEvent(&down);
        SDL_PushEvent(&up);
        nextTap += 70;
      }
      ASSERT_TRUE(game.tick());
    }
    ASSERT_TRUE(game.finish());
  }
  const std::string text = [&] {
    std::ifstream in(recording);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_NE(text.find("\nmode window\n"), std::string::npos);
  EXPECT_NE(text.find(" pointer down "), std::string::npos) << "the clicks were not recorded";
  const std::size_t end = text.rfind("\nend ");
  ASSERT_NE(end, std::string::npos);
  EXPECT_GE(std::stol(text.substr(end + 5)), 420);
  const test::RunResult replayed = test::runBinary({"--replay", recording.string()});
  fs::remove(recording);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.err, "");
}

SDL_Event keyDown(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

// The film's clock against the steps the wall clock owes it, for what the viewer pressed.
TEST(ReplayFilmClock, PauseStepAndSpeedTakeTheStepsTheViewerAsked) {
  struct Case {
    const char* name;
    std::vector<SDL_Keycode> keys;
    int owedPerFrame;
    int frames;
    int expected;  // steps over those frames
  };
  const Case cases[] = {
      {"as recorded", {}, 1, 10, 10},
      {"paused", {SDLK_SPACE}, 1, 10, 0},
      {"paused, two steps", {SDLK_PERIOD, SDLK_PERIOD}, 1, 10, 2},
      {"twice as fast, then four times", {SDLK_RIGHTBRACKET, SDLK_RIGHTBRACKET}, 1, 10, 40},
      {"an eighth, the slowest", {SDLK_MINUS, SDLK_MINUS, SDLK_MINUS, SDLK_MINUS}, 1, 16, 2},
      {"eight times, the fastest", {SDLK_EQUALS, SDLK_EQUALS, SDLK_EQUALS, SDLK_EQUALS}, 2, 3, 48},
      {"paused and played again", {SDLK_SPACE, SDLK_SPACE}, 1, 5, 5},
  };
  for (const Case& c : cases) {
    app::ReplayFilm film;
    for (SDL_Keycode key : c.keys) EXPECT_TRUE(film.takes(keyDown(key))) << c.name;
    int taken = 0;
    for (int i = 0; i < c.frames; ++i) taken += film.steps(c.owedPerFrame);
    EXPECT_EQ(taken, c.expected) << c.name;
  }
}

TEST(ReplayFilmClock, TheFrameTimesKeyIsLeftToTheWindowAndEscapeEndsTheFilm) {
  app::ReplayFilm film;
  EXPECT_FALSE(film.takes(keyDown(SDLK_F3)));
  EXPECT_FALSE(film.quitAsked());
  EXPECT_TRUE(film.takes(keyDown(SDLK_ESCAPE)));
  EXPECT_TRUE(film.quitAsked());
  EXPECT_TRUE(film.takes(keyDown(SDLK_p)));
  EXPECT_TRUE(film.takePhoto());
  EXPECT_FALSE(film.takePhoto());
}

}  // namespace
