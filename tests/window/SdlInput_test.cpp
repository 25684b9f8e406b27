// What the SDL backend makes of its events for the game's held input: steering keys, the
// pointer's place in the canvas, and the tilt.
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;
using Key = Input::Key;
using platform::sdl::SteeringKeys;
using platform::sdl::WindowMetrics;

SDL_Event keyEvent(Uint32 type, SDL_Scancode code) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = code;
  event.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return event;
}

struct Held {
  bool left, right, up, down;
};

void expectHeld(const SteeringKeys& keys, Held want, const char* step) {
  EXPECT_EQ(keys.held(Key::Left), want.left) << step;
  EXPECT_EQ(keys.held(Key::Right), want.right) << step;
  EXPECT_EQ(keys.held(Key::Up), want.up) << step;
  EXPECT_EQ(keys.held(Key::Down), want.down) << step;
}

TEST(SteeringKeys, ArrowsAndLettersHoldTheirWayWhileEitherIsDown) {
  struct Step {
    const char* name;
    Uint32 type;
    SDL_Scancode code;
    bool steering;
    Held after;
  };
  const std::vector<Step> steps = {
      {"left arrow down", SDL_KEYDOWN, SDL_SCANCODE_LEFT, true, {true, false, false, false}},
      {"A down too", SDL_KEYDOWN, SDL_SCANCODE_A, true, {true, false, false, false}},
      {"left arrow up, A still down", SDL_KEYUP, SDL_SCANCODE_LEFT, true, {true, false, false, false}},
      {"A up", SDL_KEYUP, SDL_SCANCODE_A, true, {false, false, false, false}},
      {"D down", SDL_KEYDOWN, SDL_SCANCODE_D, true, {false, true, false, false}},
      {"W down with it", SDL_KEYDOWN, SDL_SCANCODE_W, true, {false, true, true, false}},
      {"down arrow", SDL_KEYDOWN, SDL_SCANCODE_DOWN, true, {false, true, true, true}},
      {"S up though never down", SDL_KEYUP, SDL_SCANCODE_S, true, {false, true, true, true}},
      {"right arrow down", SDL_KEYDOWN, SDL_SCANCODE_RIGHT, true, {false, true, true, true}},
      {"D up, right arrow still down", SDL_KEYUP, SDL_SCANCODE_D, true, {false, true, true, true}},
      {"up arrow up, W still down", SDL_KEYUP, SDL_SCANCODE_UP, true, {false, true, true, true}},
      {"Q is no steering key", SDL_KEYDOWN, SDL_SCANCODE_Q, false, {false, true, true, true}},
      {"Escape neither", SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, false, {false, true, true, true}},
  };
  SteeringKeys keys;
  for (const Step& step : steps) {
    EXPECT_EQ(keys.handle(keyEvent(step.type, step.code)), step.steering) << step.name;
    expectHeld(keys, step.after, step.name);
  }
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(keys.handle(motion));
  keys.clear();
  expectHeld(keys, {false, false, false, false}, "cleared");
}

TEST(Tilt, GravitysSidewaysPartMapsOntoMinusOneToOneClamped) {
  struct Case {
    float x;
    float tilt;
  };
  const float g = SDL_STANDARD_GRAVITY;
  for (const Case& c : {Case{0.0f, 0.0f}, Case{g, -1.0f}, Case{-g, 1.0f}, Case{g / 2, -0.5f},
                        Case{-g / 4, 0.25f}, Case{3 * g, -1.0f}, Case{-2 * g, 1.0f}}) {
    EXPECT_NEAR(platform::sdl::tiltFromAcceleration(c.x), c.tilt, 1e-6f) << c.x;
  }
}

// Window coordinates through the drawable (twice as dense on a high-density screen) and the
// letterboxed 16:9 picture into reference pixels.
TEST(PointerMapping, WindowPlacesLandOnTheCanvasThroughTheLetterbox) {
  struct Case {
    const char* name;
    WindowMetrics window;
    float windowX, windowY;
    bool inPicture;
    float x, y;
  };
  const std::vector<Case> cases = {
      {"exact 16:9, centre", {1280, 720, 1280, 720}, 640, 360, true, 960, 540},
      {"exact 16:9, top-left", {1280, 720, 1280, 720}, 0, 0, true, 0, 0},
      {"exact 16:9, bottom-right", {1280, 720, 1280, 720}, 1280, 720, true, 1920, 1080},
      // 4:3: bars above and below, 1024 x 576 picture starting 96 down.
      {"tall window, picture's top edge", {1024, 768, 1024, 768}, 512, 96, true, 960, 0},
      {"tall window, on the upper bar", {1024, 768, 1024, 768}, 512, 40, false, 960, 0},
      {"tall window, lower bar clamps", {1024, 768, 1024, 768}, 100, 760, false, 187.5f, 1080},
      // 21:9: bars at the sides, 1920 x 1080 picture starting 320 in.
      {"wide window, picture's middle", {2560, 1080, 2560, 1080}, 1280, 540, true, 960, 540},
      {"wide window, left bar clamps", {2560, 1080, 2560, 1080}, 100, 270, false, 0, 270},
      {"wide window, right edge", {2560, 1080, 2560, 1080}, 2240, 1080, true, 1920, 1080},
      // Mouse coordinates are in window units; the drawable has twice as many pixels.
      {"high density, 16:9", {960, 540, 1920, 1080}, 480, 135, true, 960, 270},
      {"high density, tall", {512, 384, 1024, 768}, 256, 48, true, 960, 0},
  };
  for (const Case& c : cases) {
    const auto [dx, dy] = c.window.toDrawable(c.windowX, c.windowY);
    const platform::sdl::Viewport picture = c.window.picture();
    EXPECT_EQ(picture.contains(dx, dy), c.inPicture) << c.name;
    const auto [x, y] = picture.toReference(dx, dy);
    EXPECT_NEAR(x, c.x, 0.01f) << c.name;
    EXPECT_NEAR(y, c.y, 0.01f) << c.name;
  }
  // A finger comes as a fraction of the window.
  const WindowMetrics tall{512, 384, 1024, 768};
  const auto [fx, fy] = tall.fingerToDrawable(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(fx, 512.0f);
  EXPECT_FLOAT_EQ(fy, 384.0f);
  const auto [x, y] = tall.picture().toReference(fx, fy);
  EXPECT_NEAR(x, 960.0f, 0.01f);
  EXPECT_NEAR(y, 540.0f, 0.01f);
}

}  // namespace
