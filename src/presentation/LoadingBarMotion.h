#pragma once
// The loading overlay's bar as the player sees it: it follows the real progress of the scene
// being built in the background (or the game's own bar, where that is further), eased on the
// window's clock, with its percentage, and a sheen runs along it while it fills so a wait before
// the load starts still reads as work. The game's own bar and percentage stay as the game writes
// them, under these. It only reads the game.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace presentation {

class LoadingBarMotion : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(LoadingBarMotion)
 public:
  engine::Image* gameFill = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* percent = nullptr;
  engine::Image* sheen = nullptr;
  float trackWidth = 1000.0f;  // the sheen runs from one end to the other

  static constexpr float kEaseRate = 25.0f;     // per second: a load is often over in a few frames
  static constexpr float kSheenSeconds = 1.1f;  // one run along the bar

  void onEnable() override;
  void update() override;

  static void describe(engine::TypeBuilder<LoadingBarMotion>& type);

 private:
  void show();

  float shown_ = 0.0f;
  float sheenAt_ = 0.0f;
};

}  // namespace presentation
