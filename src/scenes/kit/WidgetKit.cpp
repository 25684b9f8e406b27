#include "scenes/kit/WidgetKit.h"

#include "engine/AnimationAssets.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "scenes/kit/Assets.h"

namespace scenes {
namespace {

engine::GameObject& placed(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().setLocalPosition({place.x, place.y, 0.0f});
  return object;
}

template <class W>
W& sized(engine::GameObject& object, Place place) {
  auto& widget = object.addComponent<W>();
  widget.width = place.width;
  widget.height = place.height;
  return widget;
}

}  // namespace

engine::GameObject& createCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::GameObject& object = scene.createObject(std::move(name));
  object.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return object;
}

engine::GameObject& createGroup(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                Place place) {
  return placed(scene, parent, std::move(name), place);
}

engine::Image& createImage(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                           engine::Color color, std::string sprite) {
  auto& image = sized<engine::Image>(placed(scene, parent, std::move(name), place), place);
  image.color = color;
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

engine::Image& createCoin(engine::Scene& scene, engine::GameObject& parent, std::string name, float x,
                          float y, float size) {
  return createImage(scene, parent, std::move(name), {x, y, size, size}, engine::Color::white(), "coin");
}

engine::Text& createText(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                         std::string text, int fontSize) {
  const bool title = name == kTitleName;
  auto& widget = sized<engine::Text>(placed(scene, parent, std::move(name), place), place);
  if (title) widget.face = engine::TextFace::Display;
  widget.text = std::move(text);
  widget.fontSize = fontSize;
  widget.raycastTarget = false;
  return widget;
}

engine::Button& createButton(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                             std::string label, engine::Behaviour& target, std::string_view operation) {
  engine::GameObject& object = placed(scene, parent, std::move(name), place);
  sized<engine::Image>(object, place).color = {0.15f, 0.45f, 0.85f, 1.0f};
  auto& button = sized<engine::Button>(object, place);
  button.onClick.emplace_back(target, operation);
  createText(scene, object, "Label", {0, 0, place.width, place.height}, std::move(label), 40);
  return button;
}

engine::Slider& createBar(engine::Scene& scene, engine::GameObject& parent, std::string name, Place place,
                          engine::Color fill, float maxValue) {
  auto& slider = sized<engine::Slider>(placed(scene, parent, std::move(name), place), place);
  slider.fillColor = fill;
  slider.interactable = false;
  slider.raycastTarget = false;
  slider.setMaxValue(maxValue);
  slider.setValue(maxValue);
  return slider;
}

engine::ClipPlayer& addClips(engine::GameObject& object, std::initializer_list<std::string_view> files,
                             bool playAutomatically) {
  auto& player = object.addComponent<engine::ClipPlayer>();
  player.playAutomatically = playAutomatically;
  for (std::string_view file : files) {
    player.addClip(
        engine::AnimationAssets::shared().loadPropertyClip(assetPath("animation/" + std::string(file))));
  }
  return player;
}

}  // namespace scenes
