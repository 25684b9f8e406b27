#include "stage/Lights.h"

#include "engine/GameObject.h"
#include "engine/Light.h"

namespace {

constexpr float kLit = 50.0f;
constexpr float kDark = 0.0f;
constexpr float kFlash = 0.2f;

}  // namespace

void Lights::start() {
  Number = 1;
  BlueLight->intensity = kDark;
  RedLight->intensity = kDark;
}

// A sequence is started every frame a colour is due, not only when it changes: a dozen or so wait
// at any time, and the last to finish set the switch points. Any of them still waiting sets Number
// back to 1 or 2, so another value holds the lights only until the next one falls due.
void Lights::update() {
  if (Number == 1) {
    BlueLight->intensity = kDark;
    RedLight->intensity = kLit;
    startSequence(waitforred());
  }
  if (Number == 2) {
    RedLight->intensity = kDark;
    BlueLight->intensity = kLit;
    startSequence(waitforblue());
  }
}

void Lights::LightOff() {
  engine::GameObject& red = RedLight->gameObject();
  engine::GameObject& blue = BlueLight->gameObject();
  const bool on = red.activeSelf();
  red.setActive(!on);
  blue.setActive(!on);
}

engine::Sequence Lights::waitforred() {
  co_await engine::wait(kFlash);
  Number = 2;
}

engine::Sequence Lights::waitforblue() {
  co_await engine::wait(kFlash);
  Number = 1;
}

void Lights::describe(engine::TypeBuilder<Lights>& type) {
  type.field("RedLight", &Lights::RedLight)
      .field("BlueLight", &Lights::BlueLight)
      .field("Number", &Lights::Number)
      .operation("LightOff", &Lights::LightOff);
}
