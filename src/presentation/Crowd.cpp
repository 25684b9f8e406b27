#include "presentation/Crowd.h"

#include <algorithm>
#include <cmath>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "state/GameConstants.h"

namespace presentation {
namespace {

using engine::Vec3;

bool down(const engine::GameObject& fighter) {
  const auto* animator = fighter.getComponent<engine::Animator>();
  return animator && !animator->enabled();
}

// A pose for the left side; the right arm mirrors it (the same bend, the other way round).
struct Pose {
  Vec3 spine, chest, head, upperArm, lowerArm;
  float bounce;  // metres the hips hop at the beat
};

// clang-format off
constexpr Pose kPoses[] = {
    /* Idle   */ {{2, 0, 0},   {0, 0, 0},  {0, 0, 0},   {-8, 0, 78},  {0, 12, 0},  0.0f},
    /* LeanIn */ {{16, 0, 0},  {10, 0, 0}, {-14, 0, 0}, {-40, 0, 72}, {0, 35, 0},  0.0f},
    /* Cheer  */ {{-6, 0, 0},  {-5, 0, 0}, {-12, 0, 0}, {0, 0, -62},  {0, 12, 0},  0.07f},
    /* Gasp   */ {{-9, 0, 0},  {-4, 0, 0}, {-10, 0, 0}, {-25, 0, -40}, {0, 135, 0}, 0.0f},
    /* Clap   */ {{5, 0, 0},   {0, 0, 0},  {-6, 0, 0},  {-55, 0, 62}, {0, 80, 0},  0.02f},
};
// clang-format on
static_assert(std::size(kPoses) == static_cast<std::size_t>(Crowd::Mood::Count));

Vec3 mirrored(Vec3 v) { return {v.x, -v.y, -v.z}; }

}  // namespace

Crowd::Mood Crowd::readDuel(float dt) {
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  if (!player || !player->opponentScrip || !player->Opponent) return Mood::Idle;
  const float mine = player->opponentScrip->CurrentHealth, theirs = player->CurrentHealth;
  if (known_ && (mine < playerHealth_ || theirs < opponentHealth_)) cheer_ = kCheerSeconds;
  known_ = true;
  playerHealth_ = mine;
  opponentHealth_ = theirs;
  cheer_ = std::max(0.0f, cheer_ - dt);
  const bool someoneDown = down(player->gameObject()) || down(*player->Opponent);
  if (someoneDown && !someoneDown_) gasp_ = kGaspSeconds;
  someoneDown_ = someoneDown;
  gasp_ = std::max(0.0f, gasp_ - dt);
  // The fall is gasped at before the win is clapped: a knock-out decides the duel in its own frame.
  if (gasp_ > 0.0f) return Mood::Gasp;
  if (GameConstants::levelComplete) return Mood::Clap;
  if (GameConstants::levelFailed || someoneDown) return Mood::Gasp;
  if (cheer_ > 0.0f) return Mood::Cheer;
  return player->OnTrigger ? Mood::LeanIn : Mood::Idle;
}

void Crowd::pose(Spectator& s, float dt) const {
  const Pose& p = kPoses[static_cast<int>(mood_)];
  const float t = time_ + s.phase, z = s.zeal;
  const float sway = std::sin(t * 1.3f), beat = std::sin(t * 9.0f);
  Vec3 target[kParts];
  target[kHips] = {0, 4.0f * sway * z, 0};
  target[kSpine] = p.spine * z;
  target[kChest] = p.chest + Vec3{0, 0, 2.0f * sway};
  target[kHead] = p.head + Vec3{0, 10.0f * std::sin(t * 0.37f) * (mood_ == Mood::Idle ? 1.0f : 0.2f), 0};
  Vec3 upper = p.upperArm, lower = p.lowerArm;
  if (mood_ == Mood::Cheer) upper.z += 14.0f * beat * z;            // fists pumped
  if (mood_ == Mood::Clap) lower.y += 22.0f * std::sin(t * 15.0f);  // hands meeting
  if (mood_ == Mood::Gasp) lower.y += 6.0f * std::sin(t * 3.0f);
  target[kLeftUpperArm] = upper;
  target[kLeftLowerArm] = lower;
  target[kRightUpperArm] = mirrored(upper);
  target[kRightLowerArm] = mirrored(lower);
  const float ease = 1.0f - std::exp(-kEase * dt);
  for (int i = 0; i < kParts; ++i) {
    s.angles[i] = engine::lerp(s.angles[i], target[i], ease);
    s.bones[i]->setLocalEulerAngles(s.angles[i]);
  }
  const float hop = p.bounce * z * std::abs(mood_ == Mood::Cheer ? beat : std::sin(t * 15.0f));
  s.bones[kHips]->setLocalPosition(s.hipsRest + Vec3{0, hop, 0});
}

void Crowd::update() {
  const float dt = engine::Time::deltaTime();
  time_ += dt;
  mood_ = readDuel(dt);
  for (Spectator& s : crowd) pose(s, dt);
}

void Crowd::describe(engine::TypeBuilder<Crowd>& type) {
  type.field("match", &Crowd::match).field("spectators", &Crowd::spectators).field("props", &Crowd::props);
}

}  // namespace presentation
