#pragma once
// A setting's button drawn as a switch: the game paints the button's face white for on and grey
// for off; this reads that face and slides the knob to its side and colours the track, on the
// window's clock (at once under less motion). It only reads the game's widgets.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace engine {
class Image;
}

namespace presentation {

class SwitchLook : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(SwitchLook)
 public:
  engine::Image* face = nullptr;  // the game's white or grey
  engine::Image* knob = nullptr;
  engine::Image* trackMiddle = nullptr;
  engine::Image* trackLeft = nullptr;
  engine::Image* trackRight = nullptr;
  float travel = 0.0f;  // the knob's x at off is -travel, at on +travel, about `centre`
  float centre = 0.0f;

  static constexpr float kSlideSeconds = 0.16f;

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<SwitchLook>& type);

 private:
  bool on() const;
  void show();

  float at_ = 0.0f;  // 0 off, 1 on
};

}  // namespace presentation
