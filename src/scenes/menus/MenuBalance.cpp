#include "scenes/menus/MenuBalance.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "presentation/CountingText.h"
#include "presentation/StoredCash.h"
#include "scenes/kit/MenuKit.h"

namespace scenes {
namespace {
// Under the reward button and its "+$1000 ADDED!" line, at the top right, clear of the banner.
constexpr Place kPlate{720, 292, 300, 76};
constexpr int kFontSize = 48;
}  // namespace

void buildMenuBalance(engine::Scene& scene, engine::GameObject& parent) {
  if (!platform::presentationSettings().effects) return;
  engine::GameObject& plate =
      createImage(scene, parent, "CashBalance", kPlate, {0.05f, 0.06f, 0.10f, 0.85f}).gameObject();
  createCoin(scene, plate, "CoinIcon", -kPlate.width / 2 + 44, 0, 56);
  // The stored amount, never drawn: the counter shows it.
  engine::Text& stored = createText(scene, plate, "StoredCash", {30, 0, 200, 64}, "", kFontSize);
  stored.color.a = 0.0f;
  plate.addComponent<presentation::StoredCash>().text = &stored;
  engine::Text& shown = createText(scene, plate, "CountedCash", {30, 0, 200, 64}, "", kFontSize);
  shown.color = menu_colors::kAccent;
  auto& counter = plate.addComponent<presentation::CountingText>();
  counter.source = &stored;
  counter.shown = &shown;
}

}  // namespace scenes
