#pragma once
// The menus' widget look, one step up from WidgetKit's plain blocks: buttons with a drop shadow,
// a shine along the top and a label in a colour that reads on their face; dark panels with a
// coloured header rule; dialogs that sit under a shade.

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "scenes/kit/WidgetKit.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace scenes {

enum class ButtonStyle {
  Play,    // the big green one
  Normal,  // blue, as in the duel
  Gold,    // rewards
  Danger,  // leaving
  Switch,  // a choice: its face is white or grey, so its label is dark
  Toggle,  // a setting, drawn as a switch whose knob shows the white or grey the game paints
  Arrow,   // page buttons: white or grey faces too
};

namespace menu_colors {
inline constexpr engine::Color kPanel{0.10f, 0.12f, 0.20f, 0.96f};
inline constexpr engine::Color kPanelEdge{1.00f, 0.78f, 0.12f, 1.0f};
inline constexpr engine::Color kTray{0.08f, 0.09f, 0.15f, 1.0f};
inline constexpr engine::Color kInk{0.10f, 0.11f, 0.16f, 1.0f};
inline constexpr engine::Color kMuted{0.70f, 0.74f, 0.85f, 1.0f};
inline constexpr engine::Color kAccent{1.00f, 0.78f, 0.12f, 1.0f};
}  // namespace menu_colors

// A button under `parent` with nothing bound yet; its shadow is a sibling placed just before it.
engine::Button& menuButton(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                           std::string label, ButtonStyle style, int fontSize = 44);
// Adds a call to the button's taps: `operation` on `target`, with `argument` when it takes one.
// A menu button's upright place (LayoutKit.h), its shadow going with it.
void uprightButtonAt(engine::Button& button, engine::Anchor anchor, float x, float y);
engine::Button& onTap(engine::Button& button, engine::Behaviour& target, std::string_view operation,
                      const engine::Value& argument = {});

// A dark panel with a thin accent rule along its top.
engine::Image& menuPanel(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place);

// A hidden full-screen dialog: a shade that takes the presses meant for the screen under it and a
// panel named "Panel" with a title. `clipFile` plays whenever the dialog shows.
engine::GameObject& menuDialog(engine::Scene& scene, engine::GameObject& canvas, std::string name,
                               Place panel, std::string title, std::string_view clipFile);

}  // namespace scenes
