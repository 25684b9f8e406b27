#pragma once
// A won duel's dialog celebrates as it shows: its stars pop onto the panel one after another in
// front of a slowly turning burst of rays, and coins fly from the reward into the total, which the
// total's counter counts up as they land, with a little bump at each. On the window's clock; under less
// motion the stars simply stand there and no coin flies. It only moves its own pictures.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace presentation {

class WinCelebration : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(WinCelebration)
 public:
  std::vector<engine::Image*> stars;
  std::vector<engine::Image*> coins;
  engine::Transform* rays = nullptr;  // turns behind the middle star; its images fade in with it
  engine::Transform* from = nullptr;  // the reward, in the coins' parent
  engine::Transform* to = nullptr;    // the counted total, bumped as each coin lands

  static constexpr float kFirstStar = 0.15f, kStarGap = 0.2f, kStarPop = 0.35f;
  // The coins land while the total counts (CountingText::kCountSeconds from the dialog's showing).
  static constexpr float kFirstCoin = 0.1f, kCoinGap = 0.05f, kCoinFlight = 0.35f;

  void onEnable() override;
  void update() override;

  static void describe(engine::TypeBuilder<WinCelebration>& type);

 private:
  void show();

  float at_ = 0.0f;  // seconds since the dialog showed
};

}  // namespace presentation
