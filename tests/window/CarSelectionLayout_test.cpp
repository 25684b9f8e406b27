// The character screen as the window lays it out, in each of its states: the menu banner at the
// top centre hides no text and no button, nothing leaves the screen, and no two texts or two
// buttons of one canvas lie on each other. Needs no display: widget places are plain numbers.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/Camera.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "state/PrefsKeys.h"

namespace {

using engine::Rect;

// One widget as measured in a single pass. The canvas pointer is borrowed from the scene and
// serves only to tell by address whether two widgets share a canvas, so a list of these must not
// outlive a scene change.
struct Placed {
  std::string name;
  Rect rect;
  const engine::GameObject* canvas;
  std::string text;  // a text's words; empty for a button
};

// Texts and buttons are kept apart because each is compared only with its own kind: a label may
// lie on its button.
struct Layout {
  std::vector<Placed> texts;
  std::vector<Placed> buttons;
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from x 0
// with width 10 and one starting at x 10 fail on 10 < 10.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Walks up from the object itself, so a canvas counts as its own and the nearest one wins where
// canvases are nested. Null means the object hangs under no canvas, and layoutOf then leaves it
// out.
const engine::GameObject* canvasOf(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().getComponent<engine::Canvas>()) return &t->gameObject();
  }
  return nullptr;
}

// What a player sees of the widgets: texts with something to say, and buttons.
Layout layoutOf(const engine::Scene& scene) {
  Layout out;
  for (const engine::GameObject* object : scene.allObjects()) {
    if (!object->activeInHierarchy()) continue;
    const engine::GameObject* canvas = canvasOf(*object);
    if (!canvas) continue;
    if (const auto* text = object->getComponent<engine::Text>(); text && !text->text.empty()) {
      std::ostringstream name;
      name << object->name() << " \"" << text->text << "\"";
      out.texts.push_back({name.str(), text->screenRect(), canvas, text->text});
    }
    if (const auto* button = object->getComponent<engine::Button>()) {
      out.buttons.push_back({object->name(), button->screenRect(), canvas, {}});
    }
  }
  return out;
}

std::string describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << "x" << r.height << ")";
  return out.str();
}

// Takes the first object of that name, shown or not, which must carry a Text. A missing one is
// recorded as a failure and gives an empty rectangle, since a fatal assertion cannot be used in a
// function that returns a value.
Rect showroomName(const engine::Scene& scene) {
  for (const engine::GameObject* object : scene.allObjects()) {
    if (object->name() == "FighterName") return object->getComponent<engine::Text>()->screenRect();
  }
  ADD_FAILURE() << "no FighterName";
  return {};
}

class CarSelectionLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    session_ = std::make_unique<app::GameSession>(app::SessionOptions{
        .storeFile = store_.file(), .scenes = scenes::gameScenes(), .seed = 5, .ads = &network_});
    // Stored before the scene loads; the not-enough-cash step further down depends on this balance
    // being too small.
    session_->store().setInt(keys::cash, 120);
    session_->engine().scenes().loadScene("CarSelection");
    run(1.5f);  // the advertising network is ready and the banner up
  }
  void TearDown() override { session_.reset(); }

  void run(float seconds) {
    // Steps whole frames, so a remainder shorter than a frame still costs a full one.
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  // Runs the named operation on the first active behaviour of that type and returns at once, so
  // the object list is not walked further after a call that may have changed the scene. When none
  // is found, FAIL leaves only this helper and the test goes on.
  void call(const char* className, const char* operation) {
    for (engine::GameObject* object : session_->engine().scene()->allObjects()) {
      if (!object->activeInHierarchy()) continue;
      for (const auto& component : object->components()) {
        auto* b = dynamic_cast<engine::Behaviour*>(component.get());
        if (b && b->typeName() == className) {
          engine::BoundCall(*b, operation)();
          return;
        }
      }
    }
    FAIL() << "no " << className;
  }

  // Builds a throwaway overlay on the session's network and takes its first item as the banner.
  // With no items the expectation fails, and the empty rectangle returned overlaps nothing that
  // lies on the screen.
  Rect banner() {
    std::vector<platform::sdl::UiItem> items;
    platform::sdl::AdOverlay(network_).append(items);
    EXPECT_FALSE(items.empty()) << "the banner is not up";
    return items.empty() ? Rect{} : items.front().rect;
  }

  void expectClearLayout(const char* state) {
    SCOPED_TRACE(state);
    const Rect strip = banner();
    const Rect screen{0, 0, engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
    const Layout layout = layoutOf(*session_->engine().scene());
    // Without this an empty scene would pass, as the loops below would have nothing to check.
    ASSERT_FALSE(layout.texts.empty());
    for (const auto* list : {&layout.texts, &layout.buttons}) {
      for (const Placed& p : *list) {
        EXPECT_FALSE(overlap(p.rect, strip)) << p.name << " " << describe(p.rect) << " is under the banner";
        EXPECT_TRUE(p.rect.x >= 0 && p.rect.y >= 0 && p.rect.x + p.rect.width <= screen.width &&
                    p.rect.y + p.rect.height <= screen.height)
            << p.name << " " << describe(p.rect) << " leaves the screen";
      }
      for (std::size_t i = 0; i < list->size(); ++i) {
        // Starting at i + 1 visits each pair once and never sets a widget against itself: three
        // widgets give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < list->size(); ++j) {
          const Placed& a = (*list)[i];
          const Placed& b = (*list)[j];
          if (a.canvas != b.canvas) continue;  // a dialog lies over the screen on purpose
          if (list == &layout.texts && a.text == b.text) continue;  // the words and their shadow
          EXPECT_FALSE(overlap(a.rect, b.rect))
              << a.name << " " << describe(a.rect) << " and " << b.name << " " << describe(b.rect);
        }
      }
    }
  }

  // The session is given this network's address and a file in the store's folder, so both are
  // declared before it and outlive it.
  platform::SimulatedAdNetwork network_;
  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
};

// One continuous walk: each step starts from the state the last one left, so the calls cannot be
// reordered or dropped singly.
TEST_F(CarSelectionLayout, EveryStateKeepsClearOfTheBannerAndOfItself) {
  expectClearLayout("an owned fighter");

  call("CarSelectionScript", "NextCar");
  call("CarSelectionScript", "NextCar");
  run(0.1f);
  expectClearLayout("a locked fighter");

  call("CarSelectionScript", "PurchaseCar");
  run(0.5f);
  expectClearLayout("the not-enough-cash dialog");

  call("CarSelectionScript", "DialogBackButton_OnClick");
  call("CarShowroom", "LockButton_OnClick");
  run(0.5f);
  expectClearLayout("the unlock question");

  call("CarSelectionScript", "No_BuyCar_Button");
  // Called directly, so no advert has to be watched; the short run after it measures the coins
  // before they land.
  call("CarSelectionScript", "AfterVideo");
  run(0.3f);
  expectClearLayout("coins on their way to the cash");

  call("CarSelectionScript", "BackButton_OnClick");
  run(1.0f);
  expectClearLayout("the scene's main menu");

  call("CarShowroom", "PlayButton_OnClick");
  run(1.0f);
  expectClearLayout("back at the selection");

  call("CarSelectionScript", "LetsStart");
  run(0.1f);
  expectClearLayout("loading a duel");
}

// The widgets about the stand line up on the fighter the camera shows there: the lock mark covers
// its chest and its name plate sits under its feet.
TEST_F(CarSelectionLayout, TheLockAndTheNamePlateLineUpWithTheFighterOnTheStand) {
  engine::Scene& scene = *session_->engine().scene();
  CarSelectionScript* screen = nullptr;
  for (engine::GameObject* object : scene.allObjects()) {
    // No break, so the last match is kept, and inactive objects count too.
    if (auto* found = object->getComponent<CarSelectionScript>()) screen = found;
  }
  ASSERT_NE(screen, nullptr);
  const platform::sdl::CameraView view = platform::sdl::sceneCamera(scene);
  // The view matrix applies first, then the projection, at the canvas's own aspect ratio so that
  // results compare with widget rectangles.
  const platform::sdl::Mat4 toScreen =
      view.projection(engine::Canvas::kReferenceWidth / engine::Canvas::kReferenceHeight) * view.view();
  auto onScreen = [&](engine::Vec3 world) {
    const engine::Vec3 ndc = toScreen.transformPoint(world);
    // Maps -1..1 to canvas pixels and flips y, which points up in the projection but down on the
    // canvas: (0.5, 0.5) lands at three quarters of the width and one quarter of the height.
    return engine::Vec3{(ndc.x + 1) / 2 * engine::Canvas::kReferenceWidth,
                        (1 - ndc.y) / 2 * engine::Canvas::kReferenceHeight, 0};
  };
  const engine::Vec3 feet = screen->armyTanks[0]->transform().position();
  const engine::Vec3 chest = onScreen(feet + engine::Vec3{0, 1.3f, 0});
  const engine::Vec3 floor = onScreen(feet);

  // The rectangle is read without asking whether the lock is showing at the moment.
  const Rect lock = screen->lockedImage->getComponent<engine::Image>()->screenRect();
  EXPECT_TRUE(lock.contains(chest.x, chest.y))
      << describe(lock) << " misses the chest at " << chest.x << ", " << chest.y;
  const Rect name = showroomName(scene);
  EXPECT_NEAR(name.x + name.width / 2, floor.x, 60.0f);
  // Screen y grows downwards, so the plate's top edge may rise at most 40 pixels above the feet:
  // with the feet at 800 it must lie below 760.
  EXPECT_GT(name.y, floor.y - 40.0f) << "the name plate is above the fighter's feet";
}

}  // namespace
