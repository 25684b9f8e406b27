#pragma once
// The face's life, drawn only: the eyes blink, the head snaps round and squashes for a few frames
// when a slap lands, and the cheeks redden with every slap taken, fading as the duel goes on. It reads the
// fighter's animator and writes nothing but its own object's turn and its own shapes, so the duel plays the
// same with or without it (no random draws, no store, no trace).

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/ShapeRenderer.h"

namespace engine {
class Animator;
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace presentation {

class FighterFace : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(FighterFace)
 public:
  // Set by the character kit; the shapes are indices into the renderer's list on this object,
  // whose first `featureCount` are the face's features (the hair and hats after them show from
  // every side).
  engine::Animator* animator = nullptr;
  engine::ShapeRenderer* renderer = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;  // the squash stretches its head joint, when given
  int headJoint = -1;
  int eyeShapes[2] = {-1, -1};                // the whites; each pupil follows at the next index
  int cheekShapes[2] = {-1, -1};              // specks in the skin's colour until slapped
  engine::Vec3 cheekSize;                     // of a glowing cheek
  static constexpr float kColdCheek = 0.05f;  // a cold one's share of it
  int featureCount = 0;
  engine::Color skin;
  float turnSign = 1.0f;  // which way a slap throws this fighter's head
  std::uint32_t blinkSeed = 1;

  float heat() const { return heat_; }
  bool blinking() const { return closedFor_ > 0.0f; }

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<FighterFace>& type);

 private:
  void slapped();
  void paint();
  void squash();
  bool facesAway() const;
  float nextBlinkGap();

  std::vector<engine::Shape> features_;  // the face at rest, as built
  const engine::GameObject* viewer_ = nullptr;
  bool wasHit_ = false;
  float untilBlink_ = 0.0f;
  float closedFor_ = 0.0f;
  float sinceSlap_ = -1.0f;  // below 0: no snap playing
  engine::Vec3 headScale_;   // the head joint's stretch as built
  float heat_ = 0.0f;
};

}  // namespace presentation
