#pragma once
// What moves on the driving stage, drawn from simple shapes: cars (the player's, the traffic, the
// police) with a body, glass, lamps and four wheel objects each (StageCars.cpp), and the player on foot with
// legs that swing from the hip.

#include <array>
#include <cstddef>
#include <optional>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace scenes {

inline constexpr float kCarHalfWidth = 0.9f;
inline constexpr float kCarHalfLength = 2.1f;
inline constexpr float kWheelRadius = 0.36f;
inline constexpr float kWheelHalfTrack = 0.82f;  // wheel centres either side of the middle
inline constexpr float kWheelBase = 2.6f;        // front axle to rear axle

// Where the glass house sits along the car (z, from its middle): a saloon's rear window meets a
// boot, a hatchback's runs down to the tail.
struct CarShape {
  float roofFront = 0.3f;
  float roofBack = -0.95f;
  float rearGlassFoot = -1.4f;
};
inline constexpr CarShape kSaloon{};
inline constexpr CarShape kHatchback{.roofFront = 0.25f, .roofBack = -1.45f, .rearGlassFoot = -1.85f};

struct CarLook {
  engine::Color body;
  engine::Color trim;                                  // the bumpers
  std::optional<engine::Color> sills = std::nullopt;   // below the waist line, where not the body's colour
  std::optional<engine::Color> stripe = std::nullopt;  // along either flank
  CarShape shape = kSaloon;
};

// Wheels in the order front left, front right, rear left, rear right; each spins about its local x.
struct CarParts {
  std::array<engine::GameObject*, 4> wheels{};
  engine::ShapeRenderer* body = nullptr;  // on the car's own object
  std::size_t bonnet = 0;                 // the bonnet's entry in body's shapes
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
