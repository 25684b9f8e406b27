#include "scenes/kit/MenuKit.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "presentation/DialogMotion.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/SwitchKit.h"

namespace scenes {
namespace {

struct Face {
  engine::Color color;
  engine::Color label;
};

// By ButtonStyle.
constexpr std::array<Face, 7> kFaces = {{
    {{0.20f, 0.72f, 0.30f, 1.0f}, engine::Color::white()},
    {{0.15f, 0.45f, 0.85f, 1.0f}, engine::Color::white()},
    {{1.00f, 0.76f, 0.10f, 1.0f}, menu_colors::kInk},
    {{0.85f, 0.22f, 0.22f, 1.0f}, engine::Color::white()},
    {engine::Color::white(), menu_colors::kInk},
    {engine::Color::white(), menu_colors::kInk},
    {engine::Color::white(), engine::Color::white()},
}};

constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kShine{1.0f, 1.0f, 1.0f, 0.18f};
constexpr float kShadowDrop = 8.0f;

}  // namespace

void uprightButtonAt(engine::Button& button, engine::Anchor anchor, float x, float y) {
  engine::GameObject& object = button.gameObject();
  uprightAt(object, anchor, x, y);
  const std::string shadow = object.name() + "Shadow";
  if (engine::Transform* parent = object.transform().parent()) {
    if (engine::Transform* found = parent->find(shadow))
      uprightAt(found->gameObject(), anchor, x, y - kShadowDrop);
  }
}

engine::Button& menuButton(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                           std::string label, ButtonStyle style, int fontSize) {
  const Face& face = kFaces[static_cast<std::size_t>(style)];
  createImage(scene, parent, name + "Shadow", {place.x, place.y - kShadowDrop, place.width, place.height},
              kShadow);
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().setLocalPosition({place.x, place.y, 0.0f});
  auto& image = object.addComponent<engine::Image>();
  image.width = place.width;
  image.height = place.height;
  image.color = face.color;
  auto& button = object.addComponent<engine::Button>();
  button.width = place.width;
  button.height = place.height;
  if (style == ButtonStyle::Toggle) {
    dressAsSwitch(scene, button, place, std::move(label), fontSize);
    return button;
  }
  createImage(scene, object, "Shine", {0, place.height * 0.3f, place.width - 12, place.height * 0.3f},
              kShine);
  engine::Text& text =
      createText(scene, object, "Label", {0, 0, place.width - 16, place.height}, std::move(label), fontSize);
  text.color = face.label;
  // The big green buttons speak in the titles' voice.
  if (style == ButtonStyle::Play) text.face = engine::TextFace::Display;
  return button;
}

engine::Button& onTap(engine::Button& button, engine::Behaviour& target, std::string_view operation,
                      const engine::Value& argument) {
  button.onClick.emplace_back(target, operation, argument);
  return button;
}

engine::Image& menuPanel(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place) {
  engine::Image& panel = createImage(scene, parent, std::move(name), place, menu_colors::kPanel);
  createImage(scene, panel.gameObject(), "Rule", {0, place.height / 2 - 4, place.width, 8},
              menu_colors::kPanelEdge);
  return panel;
}

engine::GameObject& menuDialog(engine::Scene& scene, engine::GameObject& canvas, std::string name,
                               Place panel, std::string title, std::string_view clipFile) {
  engine::GameObject& dialog = createGroup(scene, canvas, std::move(name), {0, 0, 1920, 1080});
  auto& shade = createImage(scene, dialog, "Shade", {0, 0, 1920, 1080}, {0.0f, 0.0f, 0.0f, 0.65f});
  fillScreen(shade.gameObject());
  shade.raycastTarget = true;
  engine::GameObject& body = menuPanel(scene, dialog, "Panel", panel).gameObject();
  keepClearOfBanner(body, panel.width, panel.height);
  createText(scene, body, "Title", {0, panel.height / 2 - 70, panel.width - 60, 90}, std::move(title), 64)
      .color = menu_colors::kAccent;
  addClips(dialog, {clipFile}, true);
  if (platform::presentationSettings().effects) {
    auto& motion = dialog.addComponent<presentation::DialogMotion>();
    motion.panel = &body.transform();
    // The main menu's show clip overshoots already: only less motion changes it.
    motion.bend = clipFile != "ui_exit_dialog_show.json";
  }
  dialog.setActive(false);
  return dialog;
}

}  // namespace scenes
