/*
 * Runs a control's bound calls only while it is active and enabled; a button must also be
 * interactable.
 */
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine {

void Button::click() {
  if (interactable && isActiveAndEnabled()) invokeAll(onClick);
}

void PointerEvents::press() {
  if (isActiveAndEnabled()) invokeAll(onPointerDown);
}

void PointerEvents::release() {
  if (isActiveAndEnabled()) invokeAll(onPointerUp);
}

}  // namespace engine
