#include "scenes/stage/StageControls.h"

#include <string>

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "scenes/kit/KeyCaps.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/kit/WidgetKit.h"
#include "stage/CarDriver.h"
#include "stage/PlayerSeat.h"
#include "stage/Radar.h"
#include "stage/SteeringWheel.h"
#include "stage/VirtualJoystick.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kShade{0.05f, 0.06f, 0.10f, 0.55f};
constexpr Color kRim{0.95f, 0.96f, 1.00f, 0.85f};
constexpr Color kGas{0.20f, 0.72f, 0.30f, 0.92f};
constexpr Color kBrake{0.85f, 0.20f, 0.18f, 0.92f};
constexpr Color kSteer{0.15f, 0.45f, 0.85f, 0.92f};

engine::Image& disc(engine::Scene& scene, GameObject& parent, std::string name, Place place, Color color) {
  engine::Image& image = createImage(scene, parent, std::move(name), place, color);
  image.fill = engine::FillMethod::Radial;
  return image;
}

// A pad that calls `down` when pressed and `up` when the press ends, wherever the finger is then.
engine::PointerEvents& holdPad(engine::Scene& scene, GameObject& parent, std::string name, Place place,
                               std::string label, Color face, engine::Behaviour& target, const char* down,
                               const char* up) {
  GameObject& object = createGroup(scene, parent, std::move(name), place);
  createImage(scene, object, "Shadow", {6, -8, place.width, place.height}, {0, 0, 0, 0.35f});
  createImage(scene, object, "Face", {0, 0, place.width, place.height}, face);
  createImage(scene, object, "Shine", {0, place.height * 0.38f, place.width, place.height * 0.12f},
              {1, 1, 1, 0.18f});
  createText(scene, object, "Label", {0, 0, place.width, place.height}, std::move(label), 52);
  auto& pad = object.addComponent<engine::PointerEvents>();
  pad.width = place.width;
  pad.height = place.height;
  pad.onPointerDown.emplace_back(target, down);
  pad.onPointerUp.emplace_back(target, up);
  return pad;
}

VirtualJoystick& buildJoystick(engine::Scene& scene, GameObject& group) {
  engine::Image& ring = disc(scene, group, "StickRing", {-700, -300, 300, 300}, kShade);
  disc(scene, ring.gameObject(), "RingEdge", {0, 0, 300, 300}, {1, 1, 1, 0.20f});
  disc(scene, ring.gameObject(), "RingInside", {0, 0, 270, 270}, kShade);
  auto& stick = ring.gameObject().addComponent<VirtualJoystick>();
  stick.ring = &ring;
  stick.knob = &disc(scene, ring.gameObject(), "Knob", {0, 0, 130, 130}, kRim);
  stick.reach = 110;
  auto& pad = ring.gameObject().addComponent<engine::PointerEvents>();
  pad.width = pad.height = 300;
  pad.onPointerDown.emplace_back(stick, "OnPointerDown");
  pad.onPointerUp.emplace_back(stick, "OnPointerUp");
  return stick;
}

GameObject& buildSteeringButtons(engine::Scene& scene, GameObject& controls, CarDriver& driver) {
  GameObject& group = createGroup(scene, controls, "SteeringButtons", {0, 0, 1920, 1080});
  holdPad(scene, group, "LeftButton", {-790, -350, 210, 210}, "<", kSteer, driver, "LeftDown", "LeftUp");
  holdPad(scene, group, "RightButton", {-540, -350, 210, 210}, ">", kSteer, driver, "RightDown", "RightUp");
  return group;
}

GameObject& buildWheel(engine::Scene& scene, GameObject& controls, CarDriver& driver) {
  GameObject& group = createGroup(scene, controls, "WheelControl", {0, 0, 1920, 1080});
  engine::Image& rim = disc(scene, group, "WheelRim", {-660, -290, 360, 360}, {0.12f, 0.13f, 0.16f, 0.92f});
  disc(scene, rim.gameObject(), "Grip", {0, 0, 320, 320}, {0.28f, 0.30f, 0.36f, 0.95f});
  disc(scene, rim.gameObject(), "Hollow", {0, 0, 250, 250}, {0.12f, 0.13f, 0.16f, 0.92f});
  createImage(scene, rim.gameObject(), "Spoke", {0, -40, 40, 140}, {0.28f, 0.30f, 0.36f, 1});
  createImage(scene, rim.gameObject(), "CrossSpoke", {0, 0, 260, 36}, {0.28f, 0.30f, 0.36f, 1});
  disc(scene, rim.gameObject(), "Hub", {0, 0, 90, 90}, {0.55f, 0.10f, 0.10f, 1});
  createImage(scene, rim.gameObject(), "TopMark", {0, 165, 26, 34}, {1.0f, 0.78f, 0.12f, 1});
  auto& wheel = rim.gameObject().addComponent<SteeringWheel>();
  wheel.rim = &rim;
  auto& pad = rim.gameObject().addComponent<engine::PointerEvents>();
  pad.width = pad.height = 360;
  pad.onPointerDown.emplace_back(wheel, "OnPointerDown");
  pad.onPointerUp.emplace_back(wheel, "OnPointerUp");
  driver.wheel = &wheel;
  return group;
}

GameObject& buildTiltHint(engine::Scene& scene, GameObject& controls) {
  GameObject& group = createGroup(scene, controls, "TiltHint", {0, 0, 1920, 1080});
  createImage(scene, group, "HintPlate", {-640, -400, 520, 90}, kShade);
  createText(scene, group, "HintText", {-640, -400, 520, 90}, "TILT TO STEER", 44);
  return group;
}

Radar& buildRadar(engine::Scene& scene, GameObject& canvas, int trafficCount) {
  GameObject& group = createGroup(scene, canvas, "Radar", {-760, 215, 320, 320});
  disc(scene, group, "RadarEdge", {0, 0, 316, 316}, {0.85f, 0.95f, 0.85f, 0.55f});
  disc(scene, group, "RadarFace", {0, 0, 300, 300}, {0.04f, 0.16f, 0.08f, 0.82f});
  disc(scene, group, "RadarRing", {0, 0, 150, 150}, {0.20f, 0.45f, 0.25f, 0.45f});
  disc(scene, group, "RadarInside", {0, 0, 144, 144}, {0.04f, 0.16f, 0.08f, 0.82f});
  auto& radar = group.addComponent<Radar>();
  radar.radius = 140;
  for (int i = 0; i < trafficCount; ++i) {
    radar.trafficBlips.push_back(
        &disc(scene, group, "TrafficBlip" + std::to_string(i), {0, 0, 22, 22}, {1.0f, 0.85f, 0.20f, 1}));
  }
  radar.finishBlip = &disc(scene, group, "FinishBlip", {0, 0, 30, 30}, {0.95f, 0.25f, 0.90f, 1});
  // The player: an arrow pointing up the map, drawn last so it sits on top.
  engine::Image& you = createImage(scene, group, "PlayerMark", {0, 0, 22, 22}, {1, 1, 1, 1});
  you.transform().setLocalEulerAngles({0, 0, 45});
  return radar;
}

}  // namespace

DrivingControls buildDrivingControls(engine::Scene& scene, const DrivingControlsSetup& setup) {
  DrivingControls out;
  out.joystick = &buildJoystick(scene, *setup.joystickGroup);

  CarDriver& driver = *setup.driver;
  GameObject& controls = *setup.carControls;
  GameObject& gas =
      holdPad(scene, controls, "GasPedal", {800, -310, 210, 290}, "GAS", kGas, driver, "GasDown", "GasUp")
          .gameObject();
  GameObject& brake = holdPad(scene, controls, "BrakePedal", {555, -350, 210, 210}, "BRAKE", kBrake, driver,
                              "BrakeDown", "BrakeUp")
                          .gameObject();
  driver.steeringButtons = &buildSteeringButtons(scene, controls, driver);
  const auto steer = [&](const char* name) {
    return &driver.steeringButtons->transform().find(name)->gameObject();
  };
  // The arrow keys drive as the pads do; the caps sit on each pad's top corner.
  addKeyCaps(scene, controls,
             {{&gas, "\u2191", 80, 120},
              {&brake, "\u2193", 80, 80},
              {steer("LeftButton"), "\u2190", 80, 80},
              {steer("RightButton"), "\u2192", 80, 80}});
  driver.wheelControl = &buildWheel(scene, controls, driver);
  driver.tiltHint = &buildTiltHint(scene, controls);

  // In a group of its own: the button's shadow is a sibling, and the two show and hide together.
  out.getInButton = &createGroup(scene, *setup.canvas, "GetIn", {0, -330, 360, 120});
  engine::Button& getIn =
      menuButton(scene, *out.getInButton, "GetInButton", {0, 0, 360, 120}, "GET IN", ButtonStyle::Play, 56);
  onTap(getIn, *setup.match, "enableCarControls");
  onTap(getIn, *setup.seat, "GetIn");
  out.getInButton->setActive(false);  // shown by the seat within reach of the car
  setup.seat->getInButton = out.getInButton;
  onTap(*setup.exitCarButton, *setup.seat, "GetOut");

  out.radar = &buildRadar(scene, *setup.canvas, setup.trafficCount);
  return out;
}

}  // namespace scenes
