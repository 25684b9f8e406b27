#include "scenes/kit/OutcomeDressing.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "presentation/WinCelebration.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {

constexpr int kCoins = 8;
constexpr int kRays = 6;  // twelve spokes: each bar crosses the centre
constexpr float kCoinSize = 54;

engine::GameObject& panelOf(engine::GameObject& dialog) {
  return dialog.transform().find("Panel")->gameObject();
}

}  // namespace

void celebrateWin(engine::Scene& scene, engine::GameObject& dialog, engine::Text& reward,
                  engine::GameObject& total) {
  if (!platform::presentationSettings().effects) return;
  engine::GameObject& panel = panelOf(dialog);
  const float top = panel.getComponent<engine::Image>()->height / 2;
  auto& party = dialog.addComponent<presentation::WinCelebration>();
  // The middle star larger and higher, as the genre hands them out.
  struct Star {
    float x, y, size, tilt;
  };
  // Rays behind the middle star: thin pale bars through its centre.
  engine::GameObject& rays = createGroup(scene, panel, "Rays", {0, top + 40, 300, 300});
  for (int i = 0; i < kRays; ++i) {
    engine::Image& ray =
        createImage(scene, rays, "Ray" + std::to_string(i + 1), {0, 0, 26, 300}, {1.0f, 0.9f, 0.45f, 0.3f});
    ray.transform().setLocalEulerAngles({0, 0, 180.0f * static_cast<float>(i) / static_cast<float>(kRays)});
  }
  party.rays = &rays.transform();
  int n = 0;
  for (const Star s :
       {Star{-170, top + 10, 130, 12}, Star{0, top + 40, 170, 0}, Star{170, top + 10, 130, -12}}) {
    engine::Image& star = createImage(scene, panel, "Star" + std::to_string(++n), {s.x, s.y, s.size, s.size},
                                      engine::Color::white(), "star");
    star.transform().setLocalEulerAngles({0, 0, s.tilt});
    party.stars.push_back(&star);
  }
  for (int i = 1; i <= kCoins; ++i) {
    engine::Image& coin = createCoin(scene, panel, "FlyingCoin" + std::to_string(i), 0, 0, kCoinSize);
    coin.color.a = 0.0f;
    party.coins.push_back(&coin);
  }
  party.from = &reward.transform();
  party.to = &total.transform();
}

void consoleLoss(engine::Scene& scene, engine::GameObject& dialog, float y, std::string words) {
  if (!platform::presentationSettings().effects) return;
  createText(scene, panelOf(dialog), "Comfort", {0, y, 900, 56}, std::move(words), 36).color =
      menu_colors::kMuted;
}

void dressMoreTime(engine::Scene& scene, engine::GameObject& dialog) {
  if (!platform::presentationSettings().effects) return;
  engine::GameObject& panel = panelOf(dialog);
  // A stopwatch of discs and bars: its case, the button on top, its face with the quarters marked
  // and a hand at twelve.
  engine::Image& watch = createImage(scene, panel, "Stopwatch", {0, 40, 150, 150}, menu_colors::kAccent);
  watch.fill = engine::FillMethod::Radial;
  createImage(scene, watch.gameObject(), "Crown", {0, 86, 40, 24}, menu_colors::kAccent);
  engine::Image& face = createImage(scene, watch.gameObject(), "Face", {0, 0, 118, 118}, {1, 1, 1, 1});
  face.fill = engine::FillMethod::Radial;
  for (auto [name, place] :
       {std::pair{"Twelve", Place{0, 46, 6, 16}}, std::pair{"Three", Place{46, 0, 16, 6}},
        std::pair{"Six", Place{0, -46, 6, 16}}, std::pair{"Nine", Place{-46, 0, 16, 6}}})
    createImage(scene, face.gameObject(), name, place, menu_colors::kMuted);
  createImage(scene, face.gameObject(), "Hand", {0, 20, 8, 44}, menu_colors::kInk);
  createText(scene, panel, "Message", {0, -80, 700, 60}, "The clock runs again. Drive on!", 38).color =
      menu_colors::kMuted;
}

}  // namespace scenes
