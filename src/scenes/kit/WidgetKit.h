#pragma once
// Small builders for the widgets the scenes lay out: places are in reference pixels of the
// 1920x1080 canvas, relative to the parent widget's centre, with y growing upwards.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {
class Behaviour;
class Button;
class ClipPlayer;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace scenes {

struct Place {
  float x = 0.0f, y = 0.0f, width = 100.0f, height = 100.0f;
};

engine::GameObject& createCanvas(engine::Scene& scene, std::string name, int sortingOrder);
// A grouping widget that draws nothing and takes no presses.
engine::GameObject& createGroup(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                Place place);
engine::Image& createImage(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                           engine::Color color, std::string sprite = {});
// Every screen's and dialog's title is named so, and is set in the display face.
inline constexpr std::string_view kTitleName = "Title";
engine::Text& createText(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                         std::string text, int fontSize);
// The game's one coin: the window's drawn "coin" picture, untinted, `size` across.
engine::Image& createCoin(engine::Scene& scene, engine::GameObject& parent, std::string name, float x,
                          float y, float size);
// A labelled button whose tap calls `operation` on `target`.
engine::Button& createButton(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                             std::string label, engine::Behaviour& target, std::string_view operation);
// A horizontal bar from 0 to `maxValue`, starting full.
engine::Slider& createBar(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                          engine::Color fill, float maxValue);

// A clip player on `object` with the property clips of assets/animation/<file>, first clip first.
engine::ClipPlayer& addClips(engine::GameObject& object, std::initializer_list<std::string_view> files,
                             bool playAutomatically = false);

}  // namespace scenes
