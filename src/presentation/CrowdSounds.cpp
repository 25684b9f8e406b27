#include "presentation/CrowdSounds.h"

#include <algorithm>
#include <string>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "presentation/SlapImpact.h"
#include "state/GameConstants.h"

namespace presentation {
namespace {

bool down(const engine::GameObject& fighter) {
  const auto* animator = fighter.getComponent<engine::Animator>();
  return animator && !animator->enabled();
}

float strength(float damage) { return std::clamp(damage / SlapImpact::kFullShakeDamage, 0.0f, 1.0f); }

}  // namespace

float CrowdSounds::slapGain(float damage) { return 0.55f + 0.45f * strength(damage); }

float CrowdSounds::cheerGain(float damage) { return 0.3f + 0.7f * strength(damage); }

void CrowdSounds::react(const engine::AudioClip& clip, float gain) {
  reactions->volume = gain;
  reactions->playOneShot(clip);
}

void CrowdSounds::update() {
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  ::slap* opponent = player ? player->opponentScrip : nullptr;
  if (!player || !opponent || !player->Opponent) return;
  // PlayerScript holds the opponent's health, the opponent's slap behaviour the player's.
  const float playerHealth = opponent->CurrentHealth, opponentHealth = player->CurrentHealth;
  const bool playerDown = down(player->gameObject()), opponentDown = down(*player->Opponent);
  if (known_) {
    // The player's slap deals its damage as it is let go, before its sound: that sound can land as
    // hard. The opponent's deals it after its sound has started.
    const float dealt = opponentHealth_ - opponentHealth, taken = playerHealth_ - playerHealth;
    if (dealt > 0.0f) engine::AudioMixer::current().accent(*slap, slapGain(dealt));
    if (const float damage = std::max(dealt, taken); damage > 0.0f) react(*cheer, cheerGain(damage));
    if ((playerDown && !playerDown_) || (opponentDown && !opponentDown_)) {
      react(*gasp, 1.0f);
      react(*whistle, 1.0f);
    }
    if (GameConstants::isGameOver && !over_) react(opponentDown ? *applause : *groan, 1.0f);
  } else {
    react(*whistle, 1.0f);
  }
  known_ = true;
  playerHealth_ = playerHealth;
  opponentHealth_ = opponentHealth;
  playerDown_ = playerDown;
  opponentDown_ = opponentDown;
  over_ = GameConstants::isGameOver;
}

void CrowdSounds::describe(engine::TypeBuilder<CrowdSounds>& type) {
  type.field("match", &CrowdSounds::match)
      .field("murmur", &CrowdSounds::murmur)
      .field("reactions", &CrowdSounds::reactions)
      .check([](const CrowdSounds& c) {
        return c.slap && c.cheer && c.gasp && c.applause && c.groan ? std::string{}
                                                                    : "a crowd clip is not set";
      });
}

}  // namespace presentation
