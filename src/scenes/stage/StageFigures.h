#pragma once
// What moves on the driving stage, drawn from simple shapes: cars (the player's, the traffic, the
// police) with four wheel objects each, and the player on foot with legs that swing from the hip.

#include <array>
#include <optional>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

inline constexpr float kCarHalfWidth = 0.9f;
inline constexpr float kCarHalfLength = 2.1f;
inline constexpr float kWheelRadius = 0.36f;
inline constexpr float kWheelHalfTrack = 0.82f;  // wheel centres either side of the middle
inline constexpr float kWheelBase = 2.6f;        // front axle to rear axle

struct CarLook {
  engine::Color body;
  engine::Color trim;                                 // the bumpers
  std::optional<engine::Color> sills = std::nullopt;  // below the waist line, where not the body's colour
};

// Wheels in the order front left, front right, rear left, rear right; each spins about its local x.
struct CarParts {
  std::array<engine::GameObject*, 4> wheels{};
};

// Draws a car on `object`, whose origin is `groundBelow` metres above the ground (a chassis body's
// centre sits above it), nose along +z.
CarParts drawCar(engine::Scene& scene, engine::GameObject& object, const CarLook& look, float groundBelow);

struct WalkerParts {
  engine::Transform* leftLeg = nullptr;
  engine::Transform* rightLeg = nullptr;
};

// A figure standing on `object`'s origin, facing +z, about 1.8 m tall.
WalkerParts drawWalker(engine::Scene& scene, engine::GameObject& object, engine::Color shirt);

}  // namespace scenes
