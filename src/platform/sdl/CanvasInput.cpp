#include "platform/sdl/CanvasInput.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/compat/CharConv.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/AdOverlay.h"

namespace platform::sdl {
namespace {

using Key = engine::Input::Key;
constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down};

// The shortest text that reads back as the same float, so a replay presses where the player did.
std::string number(float value) {
  char text[32];
  const auto written = engine::compat::toCharsScientific(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string at(const char* what, float x, float y) {
  return std::string(what) + " " + number(x) + " " + number(y);
}

std::vector<std::string> wordsOf(std::string_view words) {
  std::vector<std::string> out;
  std::istringstream in{std::string(words)};
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

std::optional<float> floatOf(const std::string& text) {
  float value = 0.0f;
  const auto [end, err] = engine::compat::fromChars(text.data(), text.data() + text.size(), value);
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A finger's slot as written, kept within the canvas's slots.
std::size_t slotOf(float written) {
  return std::min(static_cast<std::size_t>(std::max(written, 0.0f)), CanvasInput::kFingers - 1);
}

// A canvas input's words: its head, how many numbers follow, and what it does with them.
struct Form {
  std::string_view head;  // "pointer down", "back", ...
  int numbers;
  std::string_view usage;
  void (*act)(CanvasInput& input, const std::vector<float>& n);
};

const Form kForms[] = {
    {"pointer down", 2, "pointer down X Y", [](CanvasInput& c, const auto& n) { c.pointerDown(n[0], n[1]); }},
    {"pointer move", 2, "pointer move X Y",
     [](CanvasInput& c, const auto& n) { c.pointerMove(n[0], n[1], true); }},
    {"pointer hover", 2, "pointer hover X Y",
     [](CanvasInput& c, const auto& n) { c.pointerMove(n[0], n[1], false); }},
    {"pointer up", 2, "pointer up X Y", [](CanvasInput& c, const auto& n) { c.pointerUp(n[0], n[1]); }},
    {"pointer cancel", 0, "pointer cancel", [](CanvasInput& c, const auto&) { c.pointerCancel(); }},
    {"advert-tap", 2, "advert-tap X Y", [](CanvasInput& c, const auto& n) { c.advertTap(n[0], n[1]); }},
    {"back", 0, "back", [](CanvasInput& c, const auto&) { c.back(); }},
    {"steering", 1, "steering 0-15",
     [](CanvasInput& c, const auto& n) { c.steering(static_cast<unsigned>(n[0]) & 15u); }},
    // "tilt none" leaves no number.
    {"finger down", 3, "finger down SLOT X Y",
     [](CanvasInput& c, const auto& n) { c.fingerDown(slotOf(n[0]), n[1], n[2]); }},
    {"finger move", 3, "finger move SLOT X Y",
     [](CanvasInput& c, const auto& n) { c.fingerMove(slotOf(n[0]), n[1], n[2]); }},
    {"finger up", 3, "finger up SLOT X Y",
     [](CanvasInput& c, const auto& n) { c.fingerUp(slotOf(n[0]), n[1], n[2]); }},
    {"finger cancel", 1, "finger cancel SLOT",
     [](CanvasInput& c, const auto& n) { c.fingerCancel(slotOf(n[0])); }},
    {"space down", 0, "space down", [](CanvasInput& c, const auto&) { c.spaceBar(true); }},
    {"space up", 0, "space up", [](CanvasInput& c, const auto&) { c.spaceBar(false); }},
    {"tilt", 1, "tilt -1..1|none",
     [](CanvasInput& c, const auto& n) { c.tilt(n.empty() ? std::nullopt : std::optional<float>(n[0])); }},
};

// The form the words take and their numbers; nothing when they are no canvas input. `problem`
// says what is wrong when the head fits and the rest does not.
const Form* formOf(const std::vector<std::string>& w, std::vector<float>& numbers, std::string& problem) {
  for (const Form& form : kForms) {
    const std::vector<std::string> head = wordsOf(form.head);
    if (w.size() < head.size() || !std::equal(head.begin(), head.end(), w.begin())) continue;
    if (w.size() != head.size() + static_cast<std::size_t>(form.numbers)) {
      problem = "usage: input FRAME " + std::string(form.usage);
      return &form;
    }
    for (std::size_t i = head.size(); i < w.size(); ++i) {
      if (form.head == "tilt" && w[i] == "none") continue;
      const std::optional<float> value = floatOf(w[i]);
      if (!value) {
        problem = "\"" + w[i] + "\" is not a number (" + std::string(form.usage) + ")";
        return &form;
      }
      numbers.push_back(*value);
    }
    return &form;
  }
  return nullptr;
}

}  // namespace

void CanvasInput::pointerDown(float x, float y) {
  tell(at("pointer down", x, y));
  engine::Input::setPointer({true, x, y});
  router_.press(scenes_, x, y);
}

void CanvasInput::pointerMove(float x, float y, bool held) {
  tell(at(held ? "pointer move" : "pointer hover", x, y));
  engine::Input::setPointer({held, x, y});
  if (held) router_.move(scenes_, x, y);
}

void CanvasInput::pointerUp(float x, float y) {
  tell(at("pointer up", x, y));
  engine::Input::setPointer({false, x, y});
  router_.release(scenes_, x, y);
}

void CanvasInput::pointerCancel() {
  tell("pointer cancel");
  engine::Input::PointerState state = engine::Input::pointer();
  state.held = false;
  engine::Input::setPointer(state);
  router_.cancel(scenes_);
}

void CanvasInput::advertTap(float x, float y) {
  tell(at("advert-tap", x, y));
  if (overlay_) overlay_->tap(x, y);
}

void CanvasInput::back() {
  tell("back");
  engine::Input::queueBackKey();
}

void CanvasInput::steering(unsigned held) {
  if (held == steering_) return;
  steering_ = held;
  tell("steering " + std::to_string(held));
  for (std::size_t i = 0; i < std::size(kKeys); ++i) engine::Input::setKeyHeld(kKeys[i], (held >> i) & 1u);
}

void CanvasInput::tilt(std::optional<float> tilt) {
  if (tilt == tilt_) return;
  tilt_ = tilt;
  tell(tilt ? "tilt " + number(*tilt) : std::string("tilt none"));
  engine::Input::setTilt(tilt);
}

void CanvasInput::fingerDown(std::size_t slot, float x, float y) {
  tell(at(("finger down " + std::to_string(slot)).c_str(), x, y));
  fingers_[slot] = {};
  fingers_[slot].press(scenes_, x, y);
}

void CanvasInput::fingerMove(std::size_t slot, float x, float y) {
  tell(at(("finger move " + std::to_string(slot)).c_str(), x, y));
  fingers_[slot].move(scenes_, x, y);
}

void CanvasInput::fingerUp(std::size_t slot, float x, float y) {
  tell(at(("finger up " + std::to_string(slot)).c_str(), x, y));
  fingers_[slot].release(scenes_, x, y);
}

void CanvasInput::fingerCancel(std::size_t slot) {
  tell("finger cancel " + std::to_string(slot));
  fingers_[slot].cancel(scenes_);
}

void CanvasInput::spaceBar(bool down) {
  // A load since the press took its pad away: there is nothing left to let go of.
  if (spacePad_ && scenes_.sceneSerial() != spaceScene_) spacePad_ = nullptr;
  if (!down) {
    if (!spacePad_) return;
    tell("space up");
    std::exchange(spacePad_, nullptr)->release();
    return;
  }
  const engine::Scene* scene = scenes_.current();
  if (spacePad_ || !scene || (overlay_ && overlay_->viewOpen())) return;
  for (engine::GameObject* object : scene->allObjects()) {
    auto* pad = object->getComponent<engine::PointerEvents>();
    if (!pad || !pad->spaceBar || !pad->isActiveAndEnabled()) continue;
    tell("space down");
    spacePad_ = pad;
    spaceScene_ = scenes_.sceneSerial();
    pad->press();
    return;
  }
}

std::string CanvasInput::check(std::string_view words) {
  std::vector<float> numbers;
  std::string problem;
  if (!formOf(wordsOf(words), numbers, problem)) return "not a canvas input";
  return problem;
}

bool CanvasInput::play(std::string_view words) {
  std::vector<float> numbers;
  std::string problem;
  const Form* form = formOf(wordsOf(words), numbers, problem);
  if (!form || !problem.empty()) return false;
  form->act(*this, numbers);
  return true;
}

}  // namespace platform::sdl
