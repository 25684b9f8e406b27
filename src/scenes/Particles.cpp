#include "scenes/Particles.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"

namespace scenes {
namespace {

struct Burst {
  const char* name;
  engine::Color color;
  int sparks;
  float radius;       // metres around the root
  float removeAfter;  // seconds; 0 leaves the copy to whoever made it
};

// clang-format off
constexpr Burst kSlapHit{"SlapHit", {1.0f, 0.85f, 0.3f, 1.0f}, 6, 0.12f, 0.0f};
constexpr Burst kHealthUp{"HealthUpgrade", {0.3f, 1.0f, 0.4f, 1.0f}, 8, 0.5f, 1.5f};
constexpr Burst kPowerUp{"PowerUpgrade", {1.0f, 0.4f, 0.2f, 1.0f}, 8, 0.4f, 1.5f};
constexpr Burst kWin{"WinConfetti", {1.0f, 0.9f, 0.2f, 1.0f}, 12, 1.2f, 0.0f};
// One spark at radius 0 sits exactly on the root.
constexpr Burst kComplete{"LevelCompleteGlow", {1.0f, 1.0f, 0.8f, 1.0f}, 1, 0.0f, 0.0f};
// clang-format on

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
        if (b.removeAfter > 0.0f) scene.destroy(root, b.removeAfter);
      }};
}

}  // namespace

engine::Prefab slapHitEffect() { return burst(kSlapHit); }
engine::Prefab healthUpgradeEffect() { return burst(kHealthUp); }
engine::Prefab powerUpgradeEffect() { return burst(kPowerUp); }
engine::Prefab winEffect() { return burst(kWin); }
engine::Prefab levelCompleteEffect() { return burst(kComplete); }

}  // namespace scenes
