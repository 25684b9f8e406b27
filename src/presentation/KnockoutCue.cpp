#include "presentation/KnockoutCue.h"

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "platform/ReplayCue.h"
#include "state/GameConstants.h"

namespace presentation {
namespace {

bool down(const engine::GameObject& fighter) {
  const auto* animator = fighter.getComponent<engine::Animator>();
  return animator && !animator->enabled();
}

}  // namespace

void KnockoutCue::start() { platform::replayCue().duelStarted(); }

void KnockoutCue::update() {
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  if (!player || !player->Opponent || !player->headIK || !player->opponentScrip ||
      !player->opponentScrip->headIK)
    return;
  engine::GameObject& me = player->gameObject();
  engine::GameObject& them = *player->Opponent;
  const bool playerDown = down(me), opponentDown = down(them);
  if (known_) {
    // The player's face is the player's headIK; the opponent's is the opponent's.
    if (playerDown && !playerDown_) {
      platform::replayCue().knockedOut({.hit = player->headIK->transform().position(),
                                        .loser = me.transform().position(),
                                        .winner = them.transform().position()});
      knockedOut_ = true;
    } else if (opponentDown && !opponentDown_) {
      platform::replayCue().knockedOut({.hit = player->opponentScrip->headIK->transform().position(),
                                        .loser = them.transform().position(),
                                        .winner = me.transform().position()});
      knockedOut_ = true;
    }
    if (knockedOut_ && !playerDown && !opponentDown) {
      platform::replayCue().revived();
      knockedOut_ = false;
    }
  }
  known_ = true;
  playerDown_ = playerDown;
  opponentDown_ = opponentDown;
  if (knockedOut_ && !decided_ && GameConstants::isGameOver) {
    platform::replayCue().decided();
    decided_ = true;
  }
}

void KnockoutCue::describe(engine::TypeBuilder<KnockoutCue>& type) {
  type.field("match", &KnockoutCue::match);
}

}  // namespace presentation
