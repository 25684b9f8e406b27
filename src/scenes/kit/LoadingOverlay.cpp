#include "scenes/kit/LoadingOverlay.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "platform/Presentation.h"
#include "presentation/LoadingBarMotion.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {
// Above the duel screen and its dialogs.
constexpr int kOverlayOrder = 100;
constexpr engine::Color kFill{1.0f, 0.75f, 0.1f, 1.0f};
constexpr Place kBar{0, -60, 1000, 40};
constexpr Place kPercent{0, -140, 300, 60};

// What the player sees of the load over the game's own bar and percentage, which it hides.
// The motion rides on the cover; its bar and words stand with the game's own, under `lines`.
void addShownProgress(engine::Scene& scene, engine::GameObject& bg, engine::GameObject& lines,
                      engine::Image& gameFill, engine::Text& gamePercent) {
  auto& motion = bg.addComponent<presentation::LoadingBarMotion>();
  motion.gameFill = &gameFill;
  motion.fill = &createImage(scene, lines, "ShownFill", kBar, kFill);
  motion.fill->fill = engine::FillMethod::Horizontal;
  motion.sheen = &createImage(scene, lines, "Sheen", {0, kBar.y, 160, kBar.height}, {1, 1, 1, 0});
  motion.trackWidth = kBar.width;
  gamePercent.color.a = 0.0f;
  motion.percent = &createText(scene, lines, "ShownProgress", kPercent, "0%", gamePercent.fontSize);
}

}  // namespace

LoadingScript& buildLoadingOverlay(engine::Scene& scene) {
  engine::GameObject& canvas = createCanvas(scene, "LoadingCanvas", kOverlayOrder);
  auto& cover = createImage(scene, canvas, "LoadingBG", {0, 0, 1920, 1080}, {0.05f, 0.05f, 0.1f, 1.0f});
  fillScreen(cover.gameObject());
  // The cover swallows presses, so nothing under it can be tapped while a scene loads.
  cover.raycastTarget = true;
  engine::GameObject& bg = cover.gameObject();
  // The words and the bar move together below a banner that would cover them.
  engine::GameObject& lines = createGroup(scene, bg, "LoadingLines", {0, 0, 1010, 340});
  keepClearOfBanner(lines, 1010, 340);
  createText(scene, lines, "Title", {0, 120, 800, 100}, "Loading...", 72);
  createImage(scene, lines, "BarFrame", {0, -60, 1010, 50}, {0.2f, 0.2f, 0.25f, 1.0f});
  auto& fill = createImage(scene, lines, "FillBar", kBar, kFill);
  fill.fill = engine::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  auto& percent = createText(scene, lines, "Progress", kPercent, "0%", 48);
  if (platform::presentationSettings().effects) addShownProgress(scene, bg, lines, fill, percent);
  bg.setActive(false);

  auto& overlay = canvas.addComponent<LoadingScript>();
  overlay.loadingBg = &bg;
  overlay.loadingfillbar = &fill;
  overlay.progress = &percent;
  return overlay;
}

}  // namespace scenes
