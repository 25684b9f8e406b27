#include "scenes/kit/SwitchKit.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "presentation/ChosenMark.h"
#include "presentation/SwitchLook.h"
#include "scenes/kit/MenuKit.h"
#include "state/PrefsKeys.h"

namespace scenes {
namespace {

constexpr engine::Color kPlate{0.17f, 0.20f, 0.31f, 1.0f};
constexpr engine::Color kKnob{0.97f, 0.97f, 1.0f, 1.0f};
constexpr float kMargin = 12.0f;

struct Choice {
  std::string_view button;  // an object under the panel
  std::string_view value;
};

engine::Image& disc(engine::Scene& scene, engine::GameObject& parent, const char* name, float x, float size,
                    engine::Color color) {
  engine::Image& image = createImage(scene, parent, name, {x, 0, size, size}, color);
  image.fill = engine::FillMethod::Radial;
  return image;
}

// Frames the button of the choice the store holds under `key` (an empty key reads as `fallback`).
void markChosen(engine::Scene& scene, engine::GameObject& panel, std::initializer_list<Choice> choices,
                std::string_view key, std::string_view fallback) {
  if (!platform::presentationSettings().effects) return;
  constexpr float kEdge = 6.0f;
  for (const Choice& choice : choices) {
    engine::GameObject& object = panel.transform().find(choice.button)->gameObject();
    const auto* button = object.getComponent<engine::Button>();
    const float w = button->width, h = button->height;
    engine::GameObject& mark = createGroup(scene, object, "Chosen", {0, 0, w, h});
    for (auto [name, place] : {std::pair{"Top", Place{0, h / 2 - kEdge / 2, w, kEdge}},
                               std::pair{"Bottom", Place{0, -h / 2 + kEdge / 2, w, kEdge}},
                               std::pair{"Left", Place{-w / 2 + kEdge / 2, 0, kEdge, h}},
                               std::pair{"Right", Place{w / 2 - kEdge / 2, 0, kEdge, h}}})
      createImage(scene, mark, name, place, menu_colors::kAccent);
    engine::Image& badge =
        createImage(scene, mark, "Badge", {w / 2 - 4, h / 2 - 4, 34, 34}, menu_colors::kAccent);
    badge.fill = engine::FillMethod::Radial;
    createText(scene, badge.gameObject(), "Tick", {0, -1, 34, 34}, "\u2713", 26).color = menu_colors::kInk;
    auto& chosen = object.addComponent<presentation::ChosenMark>();
    chosen.mark = &mark;
    chosen.key = std::string(key);
    chosen.value = std::string(choice.value);
    chosen.fallback = std::string(fallback);
  }
}

}  // namespace

void dressAsSwitch(engine::Scene& scene, engine::Button& button, Place place, std::string label,
                   int fontSize) {
  engine::GameObject& object = button.gameObject();
  createImage(scene, object, "Plate", {0, 0, place.width, place.height}, kPlate);
  const float trackH = place.height * 0.5f, trackW = trackH * 1.9f;
  const float trackX = place.width / 2 - kMargin - trackW / 2;
  // On the plate, to the left of the track.
  const float labelW = place.width - trackW - 3 * kMargin;
  engine::Text& text =
      createText(scene, object, "Label", {-place.width / 2 + kMargin + labelW / 2, 0, labelW, place.height},
                 std::move(label), fontSize);
  text.align = engine::TextAlign::Left;
  const float reach = (trackW - trackH) / 2;
  engine::Image& middle =
      createImage(scene, object, "TrackMiddle", {trackX, 0, trackW - trackH, trackH}, menu_colors::kMuted);
  engine::Image& left = disc(scene, object, "TrackLeft", trackX - reach, trackH, menu_colors::kMuted);
  engine::Image& right = disc(scene, object, "TrackRight", trackX + reach, trackH, menu_colors::kMuted);
  engine::Image& knob = disc(scene, object, "Knob", trackX - reach, trackH * 0.8f, kKnob);
  if (!platform::presentationSettings().effects) return;
  auto& look = object.addComponent<presentation::SwitchLook>();
  look.face = object.getComponent<engine::Image>();
  look.knob = &knob;
  look.trackMiddle = &middle;
  look.trackLeft = &left;
  look.trackRight = &right;
  look.centre = trackX;
  look.travel = reach;
}

void markSteering(engine::Scene& scene, engine::GameObject& panel) {
  markChosen(scene, panel, {{"ButtonsMode", "buttons"}, {"WheelMode", "wheel"}, {"TiltMode", "tilt"}},
             keys::steeringmode, "buttons");
}

}  // namespace scenes
