#pragma once
// How a dialog's panel grows in as its show clip plays: the clip scales it in a straight line, and
// this bends that line into an ease that overshoots a little and settles, on the clip's own time,
// so the dialog is full size exactly when the clip says. Under less motion the panel stands at
// full size from the start (the shade still fades). It only reshapes the clip's scale.

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace presentation {

class DialogMotion : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(DialogMotion)
 public:
  engine::Transform* panel = nullptr;
  // False leaves the clip's curve as it is (one that overshoots already).
  bool bend = true;

  void onEnable() override { from_ = -1.0f; }
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<DialogMotion>& type);

 private:
  float from_ = -1.0f;  // the scale the clip started this showing from; < 0 until it has
};

}  // namespace presentation
