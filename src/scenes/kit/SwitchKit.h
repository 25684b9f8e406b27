#pragma once
// Settings drawn as switches and choices drawn as chosen, over the menus' buttons: what a button
// shows, never where it is or what it does.

#include <string>

#include "engine/Scene.h"
#include "scenes/kit/WidgetKit.h"

namespace engine {
class Button;
}  // namespace engine

namespace scenes {

// Dresses a setting's button (`place` its size) as a switch: a plate over its white or grey face,
// `label` at the left and a track with a knob at the right, which slides as the game repaints the face.
void dressAsSwitch(engine::Scene& scene, engine::Button& button, Place place, std::string label,
                   int fontSize);

// Frames the steering mode the store holds among the buttons "ButtonsMode", "WheelMode" and
// "TiltMode" under `panel` (an unset mode reads as buttons, as the car's driver reads it).
void markSteering(engine::Scene& scene, engine::GameObject& panel);

}  // namespace scenes
