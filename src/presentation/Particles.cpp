#include "presentation/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "platform/Presentation.h"
#include "presentation/SparkBurst.h"

namespace presentation {
namespace {

struct Burst {
  const char* name;
  engine::Color color;
  int sparks;
  float radius;       // metres around the root
  float removeAfter;  // seconds; 0 leaves the copy to whoever made it
  int pieces = 0;     // flying pieces (SparkBurst)
  float pieceSize = 0.03f;
};

// clang-format off
constexpr Burst kSlapHit{"SlapHit", {1.0f, 0.85f, 0.3f, 1.0f}, 6, 0.12f, 0.0f, 24, 0.05f};
constexpr Burst kHealthUp{"HealthUpgrade", {0.3f, 1.0f, 0.4f, 1.0f}, 8, 0.5f, 1.5f, 12, 0.04f};
constexpr Burst kPowerUp{"PowerUpgrade", {1.0f, 0.4f, 0.2f, 1.0f}, 8, 0.4f, 1.5f, 12, 0.04f};
constexpr Burst kWin{"WinConfetti", {1.0f, 0.9f, 0.2f, 1.0f}, 12, 1.2f, 0.0f};
constexpr Burst kComplete{"LevelCompleteGlow", {1.0f, 1.0f, 0.8f, 1.0f}, 1, 0.0f, 0.0f};
// clang-format on

// Pieces on the directions of a golden spiral over the sphere, each a little hotter or paler
// than the burst's colour; SparkBurst flies them out along their offsets.
void addPieces(engine::GameObject& root, const Burst& b, bool slapHit) {
  engine::GameObject& cloud = root.scene().createObject("Sparks", &root);
  auto& renderer = cloud.addComponent<engine::ShapeRenderer>();
  const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < b.pieces; ++i) {
    const float at = static_cast<float>(i);
    const float y = 1.0f - 2.0f * (at + 0.5f) / static_cast<float>(b.pieces);
    const float ring = std::sqrt(1.0f - y * y);
    engine::Shape piece;
    piece.offset = {ring * std::cos(golden * at), y, ring * std::sin(golden * at)};
    const float stretch = 0.6f + 0.4f * static_cast<float>(i % 3);
    piece.size = engine::Vec3{b.pieceSize, b.pieceSize, b.pieceSize} * stretch;
    piece.rotation = engine::Quat::euler({37.0f * at, 53.0f * at, 29.0f * at});
    const float heat = i % 2 == 0 ? 1.0f : 0.75f;
    piece.color = {std::min(1.0f, b.color.r * heat + 0.2f), std::min(1.0f, b.color.g * heat + 0.15f),
                   std::min(1.0f, b.color.b * heat), 1.0f};
    renderer.add(piece);
  }
  auto& burst = root.addComponent<SparkBurst>();
  burst.pieces = &renderer;
  burst.slapHit = slapHit;
}

engine::Prefab burst(const Burst& b) {
  return {
      b.name, [b](engine::GameObject& root) {
        engine::Scene& scene = root.scene();
        for (int i = 0; i < b.sparks; ++i) {
          const float angle =
              2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(b.sparks);
          engine::GameObject& spark = scene.createObject("Spark" + std::to_string(i + 1), &root);
          spark.transform().setLocalPosition({b.radius * std::cos(angle), b.radius * std::sin(angle), 0.0f});
          auto& light = spark.addComponent<engine::Light>();
          light.color = b.color;
          light.intensity = 2.0f;
          light.range = 0.5f + b.radius;
        }
        if (b.pieces > 0 && platform::presentationSettings().effects)
          addPieces(root, b, std::string_view(b.name) == kSlapHit.name);
        if (b.removeAfter > 0.0f) scene.destroy(root, b.removeAfter);
      }};
}

}  // namespace

engine::Prefab slapHitEffect() { return burst(kSlapHit); }
engine::Prefab healthUpgradeEffect() { return burst(kHealthUp); }
engine::Prefab powerUpgradeEffect() { return burst(kPowerUp); }
engine::Prefab winEffect() { return burst(kWin); }
engine::Prefab levelCompleteEffect() { return burst(kComplete); }

}  // namespace presentation
