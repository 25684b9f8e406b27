#include "presentation/TapToAim.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

void TapToAim::OnPointerDown() {
  aiming_ = !aiming_;
  engine::invokeAll(aiming_ ? onAimStart : onAimRelease);
}

void TapToAim::OnPointerUp() {}

TapToAim& TapToAim::insert(engine::PointerEvents& control) {
  auto& adapter = control.gameObject().addComponent<TapToAim>();
  adapter.onAimStart = std::exchange(control.onPointerDown, {});
  adapter.onAimRelease = std::exchange(control.onPointerUp, {});
  control.onPointerDown.emplace_back(adapter, "OnPointerDown");
  control.onPointerUp.emplace_back(adapter, "OnPointerUp");
  return adapter;
}

void TapToAim::describe(engine::TypeBuilder<TapToAim>& type) {
  type.field("aiming", &TapToAim::aiming_)
      .readOnly()
      .operation("OnPointerDown", &TapToAim::OnPointerDown)
      .operation("OnPointerUp", &TapToAim::OnPointerUp);
}
