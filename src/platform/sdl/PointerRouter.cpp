/*
 * Carries one pointer's press, move and release to the widget it landed on. press hit-tests and
 * remembers the widget; move and release go to that same widget wherever the pointer is by then,
 * and cancel ends the press without a click. The remembered pointer owns nothing, so later calls
 * fetch it through held, which drops it once the widget or its scene is gone.
 */
#include "platform/sdl/PointerRouter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"

namespace platform::sdl {
namespace {

// A slider from x = 100, 200 wide, with values 0 to 10, pressed at 150 gives t = 0.25 and the
// value 2.5. Beyond the ends the value stays at the limit, and a slider with no width gives its
// minimum.
void follow(engine::Slider& slider, float x) {
  if (!slider.interactable) return;
  const engine::Rect r = slider.screenRect();
  const float t = r.width > 0.0f ? std::clamp((x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
  slider.setValue(slider.minValue() + t * (slider.maxValue() - slider.minValue()));
}

// Compares addresses and never reads through widget, which may already be destroyed.
bool inScene(const engine::Scene& scene, const engine::Widget* widget) {
  for (const engine::GameObject* object : scene.allObjects()) {
    for (const auto& component : object->components()) {
      if (component.get() == widget) return true;
    }
  }
  return false;
}

}  // namespace

engine::Widget* PointerRouter::held(engine::SceneManager& scenes) {
  if (!pressed_) return nullptr;
  const engine::Scene* scene = scenes.current();
  // The serial is compared as well as the address, because a new scene could place another widget
  // where the old one was.
  if (!scene || scenes.sceneSerial() != sceneSerial_ || !inScene(*scene, pressed_)) pressed_ = nullptr;
  return pressed_;
}

void PointerRouter::press(engine::SceneManager& scenes, float x, float y) {
  // A press the platform never let go of (a lost release) ends before the new one begins: a held
  // control always hears its release.
  cancel(scenes);
  engine::Scene* scene = scenes.current();
  if (!scene) return;
  engine::Widget* hit = engine::hitTest(*scene, x, y);
  if (!hit) return;
  pressed_ = hit;
  sceneSerial_ = scenes.sceneSerial();
  if (auto* pointer = dynamic_cast<engine::PointerEvents*>(hit)) pointer->press();
  if (auto* slider = dynamic_cast<engine::Slider*>(hit)) follow(*slider, x);
  // A plain slider follows the pointer but does not count as a control press here.
  pressedIsControl_ = dynamic_cast<engine::Button*>(hit) || dynamic_cast<engine::PointerEvents*>(hit);
  if (pressedIsControl_) {
    lastControl_ = &hit->gameObject();
    ++presses_;
  }
}

void PointerRouter::move(engine::SceneManager& scenes, float x, float /*y*/) {
  if (auto* slider = dynamic_cast<engine::Slider*>(held(scenes))) follow(*slider, x);
}

void PointerRouter::release(engine::SceneManager& scenes, float x, float y) {
  engine::Widget* widget = held(scenes);
  // Cleared before the widget is told, so a handler that calls back into the router finds nothing
  // held.
  pressed_ = nullptr;
  if (!widget) return;
  // A PointerEvents widget hears its release wherever the pointer lifts. A button clicks only if
  // the pointer is still over it, so sliding off calls the click off.
  if (auto* pointer = dynamic_cast<engine::PointerEvents*>(widget)) {
    pointer->release();
  } else if (auto* button = dynamic_cast<engine::Button*>(widget)) {
    if (engine::Scene* scene = scenes.current(); scene && engine::hitTest(*scene, x, y) == button)
      button->click();
  }
}

void PointerRouter::cancel(engine::SceneManager& scenes) {
  engine::Widget* widget = held(scenes);
  pressed_ = nullptr;
  // held may give null, and dynamic_cast passes that through as null.
  if (auto* pointer = dynamic_cast<engine::PointerEvents*>(widget)) pointer->release();
}

}  // namespace platform::sdl
