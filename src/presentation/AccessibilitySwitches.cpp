#include "presentation/AccessibilitySwitches.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/PrefsStore.h"
#include "presentation/PresentationSettings.h"
#include "state/PrefsKeys.h"

namespace {

void paint(engine::Button& button, bool on) {
  button.gameObject().getComponent<engine::Image>()->color =
      on ? engine::Color::white() : engine::Color::grey();
}

std::string imageFault(const char* field, const engine::Button* button) {
  if (!button || button->gameObject().getComponent<engine::Image>()) return {};
  return std::string(field) + " has no image to show its setting";
}

}  // namespace

engine::Button* AccessibilitySwitches::button(std::string_view key) const {
  namespace k = keys;
  if (key == k::tapToAim) return tapToAim_btn;
  if (key == k::reducedMotion) return reducedMotion_btn;
  if (key == k::colourSafe) return colourSafe_btn;
  if (key == k::largeText) return largeText_btn;
  return nullptr;
}

void AccessibilitySwitches::onEnable() {
  presentation::reloadPresentation();
  paintAll();
}

void AccessibilitySwitches::paintAll() {
  const platform::PresentationSettings& now = platform::presentationSettings();
  for (const presentation::PresentationSwitch& s : presentation::presentationSwitches())
    paint(*button(s.key), now.*s.field);
}

void AccessibilitySwitches::Switch_On_Off(const std::string& key) {
  for (const presentation::PresentationSwitch& s : presentation::presentationSwitches()) {
    if (s.key != key) continue;
    bool& setting = platform::presentationSettings().*s.field;
    setting = !setting;
    platform::PrefsStore::active().setInt(s.key, setting ? 1 : 0);
    paint(*button(s.key), setting);
    return;
  }
}

void AccessibilitySwitches::describe(engine::TypeBuilder<AccessibilitySwitches>& type) {
  using A = AccessibilitySwitches;
  type.field("tapToAim_btn", &A::tapToAim_btn)
      .field("reducedMotion_btn", &A::reducedMotion_btn)
      .field("colourSafe_btn", &A::colourSafe_btn)
      .field("largeText_btn", &A::largeText_btn)
      .operation("Switch_On_Off", &A::Switch_On_Off)
      .check([](const A& a) {
        for (const std::string& fault :
             {imageFault("tapToAim_btn", a.tapToAim_btn),
              imageFault("reducedMotion_btn", a.reducedMotion_btn),
              imageFault("colourSafe_btn", a.colourSafe_btn), imageFault("largeText_btn", a.largeText_btn)}) {
          if (!fault.empty()) return fault;
        }
        return std::string();
      });
}
