// What the SDL backend makes of its events for the game's held input: steering keys, the
// pointer's place in the canvas, and the tilt.
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "platform/sdl/Window.h"
#include "support/TestScene.h"
#include "window/GlWindowProbe.h"

namespace {

using engine::Input;
using Key = Input::Key;
using platform::sdl::SteeringKeys;
using platform::sdl::WindowMetrics;

// Both the scancode and the sym are filled in, so a handler that reads either one sees the same
// key. The event starts zeroed, so every field not set here stays 0.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = code;
  event.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return event;
}

// The tables below fill this by position, so the order left, right, up, down has to stay.
struct Held {
  bool left, right, up, down;
};

// All four directions are checked after every step, so a key that also disturbs another direction
// fails here, with the step's name in the message.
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
  // The rows are one running story: `after` is the whole state left by every event so far, so a
  // row added or moved changes what the later rows must expect. The S release shows why each key
  // needs its own state: the down arrow is still pressed, and a plain count per direction would
  // drop from 1 to 0 and let go of Down.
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
  // An event that is no key at all must be turned down as well, not only keys that do not steer.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(keys.handle(motion));
  // W, the down arrow and the right arrow are still down at this point, so clearing has to drop
  // three held directions without seeing a release.
  keys.clear();
  expectHeld(keys, {false, false, false, false}, "cleared");
}

// The reading points away from the ground, on the device's axes (x to its right, y to its top
// held upright). Tilting the picture's right side down steers right, however the picture is
// turned on the device.
TEST(Tilt, ThePicturesSidewaysPartOfGravityMapsOntoMinusOneToOneClamped) {
  using platform::sdl::ScreenTurn;
  struct Case {
    const char* name;
    ScreenTurn turn;
    float x, y;
    float tilt;
  };
  // Readings are written as multiples of standard gravity, so the expected tilt is the sideways
  // multiple itself. Upright that is -x / g: x = -g / 4 gives 0.25, and x = -3g gives 3, clamped
  // to 1. In landscape it is y / g. The other axis must not count: (g / 2, g / 2) in landscape
  // gives 0.5, where scaling by the reading's length would give about 0.71.
  const float g = SDL_STANDARD_GRAVITY;
  const std::vector<Case> cases = {
      {"upright, level", ScreenTurn::Portrait, 0, g, 0},
      {"upright, left side down", ScreenTurn::Portrait, g, 0, -1},
      {"upright, right side a little down", ScreenTurn::Portrait, -g / 4, g, 0.25f},
      {"upright, shaken past gravity", ScreenTurn::Portrait, -3 * g, 0, 1},
      {"upside down, its right side down", ScreenTurn::PortraitFlipped, g / 2, -g, 0.5f},
      // Landscape: the device's right side up, so the picture's right is the device's bottom.
      {"landscape, level", ScreenTurn::Landscape, g, 0, 0},
      {"landscape, picture's right down", ScreenTurn::Landscape, g / 2, g / 2, 0.5f},
      {"landscape, picture's left down", ScreenTurn::Landscape, 0, -g, -1},
      {"landscape, forward tilt alone", ScreenTurn::Landscape, g / 2, 0, 0},
      {"landscape flipped, picture's right down", ScreenTurn::LandscapeFlipped, -g / 2, -g / 2, 0.5f},
      {"landscape flipped, beyond", ScreenTurn::LandscapeFlipped, 0, 2 * g, -1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(platform::sdl::tiltFromAcceleration(c.x, c.y, c.turn), c.tilt, 1e-6f) << c.name;
  }
}

// Window coordinates through the drawable (twice as dense on a high-density screen) and the whole
// window's picture, whose frame follows its shape, into reference pixels.
TEST(PointerMapping, WindowPlacesLandInTheScreensFrame) {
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
      // 4:3: a 1920 x 1440 frame over 1024 x 768 pixels.
      {"4:3 window, near the top", {1024, 768, 1024, 768}, 512, 96, true, 960, 180},
      {"4:3 window, past the bottom clamps", {1024, 768, 1024, 768}, 100, 800, false, 187.5f, 1440},
      // 21:9: a 2560 x 1080 frame, pixel for pixel.
      {"wide window, middle", {2560, 1080, 2560, 1080}, 1280, 540, true, 1280, 540},
      {"wide window, left of it clamps", {2560, 1080, 2560, 1080}, -100, 270, false, 0, 270},
      // Upright: a 1080 x 1920 frame over 720 x 1280 pixels.
      {"upright, centre", {720, 1280, 720, 1280}, 360, 640, true, 540, 960},
      {"upright, bottom-right", {720, 1280, 720, 1280}, 720, 1280, true, 1080, 1920},
      // Mouse coordinates are in window units; the drawable has twice as many pixels.
      {"high density, 16:9", {960, 540, 1920, 1080}, 480, 135, true, 960, 270},
      {"high density, 4:3", {512, 384, 1024, 768}, 256, 48, true, 960, 180},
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
  EXPECT_NEAR(y, 720.0f, 0.01f);
}

}  // namespace

namespace {

class HoldProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HoldProbe)
 public:
  std::vector<std::string> calls;
  void Down() { calls.push_back("down"); }
  void Up() { calls.push_back("up"); }
  void SteerDown() { calls.push_back("steer down"); }
  void SteerUp() { calls.push_back("steer up"); }
  static void describe(engine::TypeBuilder<HoldProbe>& t) {
    t.operation("Down", &HoldProbe::Down).operation("Up", &HoldProbe::Up);
    t.operation("SteerDown", &HoldProbe::SteerDown).operation("SteerUp", &HoldProbe::SteerUp);
  }
};

// SDL's events through the backend into the game, in a hidden window: a gas pedal on the left
// of the canvas (200 x 200 reference pixels around 460, 540) held by the mouse or a finger, and a
// steering pad on the right (around 1460, 540).
class SdlInputEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::whyNoGlWindow().empty()) GTEST_SKIP() << "no GL ES 3 window: " << test::whyNoGlWindow();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = std::make_unique<platform::sdl::Window>(
        platform::sdl::WindowOptions{.width = 1280, .height = 720, .hidden = true});
    engine::TypeRegistry::instance().add<HoldProbe>();
    test::loadScene(engine, [this](engine::Scene& scene) {
      engine::GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<engine::Canvas>();
      probe = &scene.createObject("probe").addComponent<HoldProbe>();
      engine::GameObject& pedal = scene.createObject("Gas", &canvas);
      pedal.transform().setLocalPosition({-500, 0, 0});
      auto& events = pedal.addComponent<engine::PointerEvents>();
      events.width = events.height = 200.0f;
      events.onPointerDown.emplace_back(*probe, "Down");
      events.onPointerUp.emplace_back(*probe, "Up");
      events.spaceBar = true;
      engine::GameObject& steer = scene.createObject("Steer", &canvas);
      steer.transform().setLocalPosition({500, 0, 0});
      auto& steering = steer.addComponent<engine::PointerEvents>();
      steering.width = steering.height = 200.0f;
      steering.onPointerDown.emplace_back(*probe, "SteerDown");
      steering.onPointerUp.emplace_back(*probe, "SteerUp");
    });
    input = std::make_unique<platform::sdl::SdlInput>(*window, engine.scenes(), nullptr);
    window->windowSize(metrics.windowWidth, metrics.windowHeight);
    window->drawableSize(metrics.drawableWidth, metrics.drawableHeight);
  }
  void TearDown() override {
    input.reset();
    window.reset();
    SDL_Quit();
  }

  // Window coordinates of a reference point.
  std::pair<int, int> windowAt(float x, float y) const {
    const platform::sdl::Viewport picture = metrics.picture();
    const float toWindow =
        static_cast<float>(metrics.windowWidth) / static_cast<float>(metrics.drawableWidth);
    return {static_cast<int>((static_cast<float>(picture.x) + x * picture.scale()) * toWindow),
            static_cast<int>((static_cast<float>(picture.y) + y * picture.scale()) * toWindow)};
  }
  void mouse(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    const auto [wx, wy] = windowAt(x, y);
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = wx;
      event.motion.y = wy;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = wx;
      event.button.y = wy;
    }
    send(event);
  }
  void finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x / 1920.0f;
    event.tfinger.y = y / 1080.0f;
    send(event);
  }
  void send(const SDL_Event& event) {
    platform::sdl::InputOutcome outcome;
    input->handle(event, outcome);
  }
  std::vector<std::string> calls() const { return probe->calls; }

  // Declared before the input, which is built on its scenes, and still alive when TearDown drops
  // the input and window.
  engine::Engine engine;
  std::unique_ptr<platform::sdl::Window> window;
  std::unique_ptr<platform::sdl::SdlInput> input;
  WindowMetrics metrics;
  // Points at a component in the loaded scene; the fixture does not own it.
  HoldProbe* probe = nullptr;
};

TEST_F(SdlInputEvents, ThePedalHeldAndDraggedOffHearsItsReleaseAndThePointerIsPolled) {
  mouse(SDL_MOUSEBUTTONDOWN, 460, 540);
  EXPECT_EQ(calls(), std::vector<std::string>{"down"});
  EXPECT_TRUE(Input::pointer().held);
  EXPECT_NEAR(Input::pointer().x, 460.0f, 2.0f);
  EXPECT_NEAR(Input::pointer().y, 540.0f, 2.0f);
  mouse(SDL_MOUSEMOTION, 1500, 200);  // off the pedal, still held
  EXPECT_TRUE(Input::pointer().held);
  EXPECT_NEAR(Input::pointer().x, 1500.0f, 2.0f);
  EXPECT_NEAR(Input::pointer().y, 200.0f, 2.0f);
  finger(SDL_FINGERDOWN, 460, 540);  // a second pointer while the mouse holds: ignored
  finger(SDL_FINGERUP, 460, 540);
  EXPECT_EQ(calls(), std::vector<std::string>{"down"});
  // The release lands far from the pedal, yet the pedal hears it because it took the press.
  mouse(SDL_MOUSEBUTTONUP, 1900, 20);
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(Input::pointer().held);
  mouse(SDL_MOUSEMOTION, 960, 540);  // hovering says where, without holding
  EXPECT_FALSE(Input::pointer().held);
  EXPECT_NEAR(Input::pointer().x, 960.0f, 2.0f);

  // 450, 600 is within the pedal, and with the mouse released a finger can now take the hold.
  finger(SDL_FINGERDOWN, 450, 600);
  EXPECT_TRUE(Input::pointer().held);
  finger(SDL_FINGERMOTION, 1000, 900);
  EXPECT_NEAR(Input::pointer().y, 900.0f, 2.0f);
  finger(SDL_FINGERUP, 1000, 900);
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up", "down", "up"}));
  EXPECT_FALSE(Input::pointer().held);
}

// Two thumbs: one steers while the other holds the gas, each control hearing its own finger;
// the first finger down stays the pointer the game reads.
TEST_F(SdlInputEvents, TwoFingersHoldTwoControlsAtOnce) {
  using Calls = std::vector<std::string>;
  finger(SDL_FINGERDOWN, 1460, 540, 1);
  finger(SDL_FINGERDOWN, 460, 540, 2);
  EXPECT_EQ(calls(), (Calls{"steer down", "down"}));
  EXPECT_NEAR(Input::pointer().x, 1460.0f, 2.0f);
  const auto others = input->otherFingersControls();
  EXPECT_NE(std::find(others.begin(), others.end(), engine.scene()->find("Gas")), others.end())
      << "the gas looks pressed too";
  finger(SDL_FINGERMOTION, 300, 700, 2);  // the gas thumb slides off: still held
  EXPECT_NEAR(Input::pointer().x, 1460.0f, 2.0f) << "only the first finger moves the pointer";
  finger(SDL_FINGERUP, 1460, 540, 1);
  EXPECT_EQ(calls(), (Calls{"steer down", "down", "steer up"}));
  EXPECT_FALSE(Input::pointer().held);
  finger(SDL_FINGERDOWN, 1460, 540, 3);  // the steering thumb back, while the gas is held
  finger(SDL_FINGERUP, 300, 700, 2);
  EXPECT_EQ(calls(), (Calls{"steer down", "down", "steer up", "steer down", "up"}));
  EXPECT_TRUE(Input::pointer().held);

  // Losing focus lets go of every finger.
  finger(SDL_FINGERDOWN, 460, 540, 4);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(focus);
  EXPECT_EQ(calls(), (Calls{"steer down", "down", "steer up", "steer down", "up", "down", "up", "steer up"}));
  finger(SDL_FINGERUP, 460, 540, 4);  // a late lift changes nothing
  EXPECT_EQ(calls().size(), 8u);
}

// The space bar holds the pad that takes it as a finger would; a touch says the player has no
// keys at hand, a click that they have.
TEST_F(SdlInputEvents, TheSpaceBarHoldsItsPadAndTouchesHideTheKeys) {
  using Calls = std::vector<std::string>;
  send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  SDL_Event repeat = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  repeat.key.repeat = 1;
  send(repeat);
  EXPECT_EQ(calls(), Calls{"down"});
  send(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
  EXPECT_EQ(calls(), (Calls{"down", "up"}));
  send(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
  EXPECT_EQ(calls(), (Calls{"down", "up"})) << "a second lift lets go of nothing";
  send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(focus);
  EXPECT_EQ(calls(), (Calls{"down", "up", "down", "up"})) << "losing focus lets go of it";

  finger(SDL_FINGERDOWN, 1900, 20);
  finger(SDL_FINGERUP, 1900, 20);
  EXPECT_FALSE(platform::playerHasKeys());
  mouse(SDL_MOUSEBUTTONDOWN, 1900, 20);
  mouse(SDL_MOUSEBUTTONUP, 1900, 20);
  EXPECT_TRUE(platform::playerHasKeys());
}

// The window losing focus takes the keyboard and mouse with it, and no release will come.
TEST_F(SdlInputEvents, LosingFocusLetsGoOfThePedalAndTheKeys) {
  send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP));
  send(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
  EXPECT_TRUE(Input::keyHeld(Key::Up));
  EXPECT_TRUE(Input::keyHeld(Key::Left));
  // A is released the normal way while Up stays down, so only the focus loss can account for Up
  // being let go below.
  send(keyEvent(SDL_KEYUP, SDL_SCANCODE_A));
  EXPECT_FALSE(Input::keyHeld(Key::Left));
  mouse(SDL_MOUSEBUTTONDOWN, 460, 540);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(focus);
  // No button release was sent, so this "up" comes from the focus loss alone.
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(Input::pointer().held);
  EXPECT_FALSE(Input::keyHeld(Key::Up));
  mouse(SDL_MOUSEBUTTONUP, 460, 540);  // a late release changes nothing
  EXPECT_EQ(calls(), (std::vector<std::string>{"down", "up"}));
}

}  // namespace
