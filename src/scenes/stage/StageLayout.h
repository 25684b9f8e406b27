#pragma once
// Where things are on the driving stage. The road runs along +z from the start; driving on the
// right, the player's lane is at +x. In order along the road: the start, the props, the pendulum,
// the traffic with the police car (its loops and places are StageTraffic's), the tunnel, the stunt
// ramp, the bridge over the ravine, the destination line and the finish gate.

#include <span>
#include <string_view>

#include "engine/Math.h"

namespace scenes::stage_layout {

inline constexpr float kRoadHalfWidth = 7.0f;
inline constexpr float kLaneX = 3.5f;  // the centre of either lane, either side
inline constexpr float kRoadFrom = -40.0f;
inline constexpr float kRoadTo = 760.0f;
inline constexpr float kVergeHalfWidth = 90.0f;  // the grass either side of the road

inline constexpr engine::Vec3 kCarStart{3.5f, 0.0f, 5.0f};
inline constexpr engine::Vec3 kWalkerStart{-2.0f, 0.0f, -3.0f};

inline constexpr float kPendulumZ = 175.0f;
inline constexpr float kPendulumPivotHeight = 10.0f;
inline constexpr float kTunnelFrom = 470.0f;
inline constexpr float kTunnelTo = 540.0f;
inline constexpr float kRampZ = 575.0f;  // the foot of the ramp, on the left lane
inline constexpr float kRavineFrom = 610.0f;
inline constexpr float kRavineTo = 650.0f;
inline constexpr float kDestinationZ = 690.0f;
inline constexpr float kFinishZ = 705.0f;

enum class PropKind { Barrel, Ball, Cone, Barrier };

struct Prop {
  std::string_view tag;  // what the points are counted by
  PropKind kind;
  engine::Vec3 at;  // on the road surface
};

std::span<const Prop> props();

}  // namespace scenes::stage_layout
