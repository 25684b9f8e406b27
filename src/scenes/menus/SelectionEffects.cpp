#include "scenes/menus/SelectionEffects.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {

constexpr float kUnlockSeconds = 1.6f;
constexpr float kCoinSeconds = 1.0f;
constexpr int kConfettiPieces = 28;
// The coin clip moves "Coin1".."Coin8" by name; the count is the clip's.
constexpr int kCoins = 8;

constexpr std::array kConfettiColors = {
    engine::Color{1.0f, 0.82f, 0.2f, 1.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
    engine::Color{0.3f, 0.8f, 1.0f, 1.0f},  engine::Color{1.0f, 0.35f, 0.45f, 1.0f},
    engine::Color{0.5f, 1.0f, 0.45f, 1.0f},
};

// Pieces on a small sphere; the clip blows the sphere up, so they fly outwards and tumble.
void buildConfetti(engine::Scene& scene, engine::GameObject& root) {
  engine::GameObject& cloud = scene.createObject("Confetti", &root);
  auto& renderer = cloud.addComponent<engine::ShapeRenderer>();
  const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < kConfettiPieces; ++i) {
    const float at = static_cast<float>(i);
    const float y = 1.0f - 2.0f * (at + 0.5f) / kConfettiPieces;
    const float ring = std::sqrt(1.0f - y * y);
    const float angle = golden * at;
    engine::Shape piece;
    piece.offset = engine::Vec3{ring * std::cos(angle), y, ring * std::sin(angle)} * 0.2f;
    piece.size = {0.028f, 0.028f, 0.006f};
    piece.rotation = engine::Quat::euler({37.0f * at, 53.0f * at, 29.0f * at});
    piece.color = kConfettiColors[static_cast<std::size_t>(i) % kConfettiColors.size()];
    renderer.add(piece);
  }
}

}  // namespace

engine::Prefab unlockEffect() {
  return {"UnlockBurst", [](engine::GameObject& root) {
            engine::Scene& scene = root.scene();
            auto& flash = scene.createObject("Flash", &root).addComponent<engine::Light>();
            flash.color = {1.0f, 0.85f, 0.45f, 1.0f};
            flash.intensity = 2.5f;
            flash.range = 3.0f;
            buildConfetti(scene, root);
            addClips(root, {"fx_unlock_burst.json"}, true);
            scene.destroy(root, kUnlockSeconds);
          }};
}

engine::Prefab cashRewardEffect() {
  return {"CoinBurst", [](engine::GameObject& root) {
            engine::Scene& scene = root.scene();
            for (int i = 1; i <= kCoins; ++i) {
              createCoin(scene, root, "Coin" + std::to_string(i), 0, 0, 28);
            }
            engine::Text& plus = createText(scene, root, "Plus", {0, 0, 240, 70}, "+100", 56);
            plus.color = {1.0f, 0.85f, 0.2f, 1.0f};
            addClips(root, {"fx_coin_burst.json"}, true);
            scene.destroy(root, kCoinSeconds);
          }};
}

}  // namespace scenes
