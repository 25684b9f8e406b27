/*
 * Collects a duel's posts in one program-wide set of flags, which take() hands over and empties.
 */
#include "platform/ReplayCue.h"

#include <utility>

namespace platform {

void ReplayCue::duelStarted() {
  pending_ = {};
  pending_.duelStarted = true;
}

void ReplayCue::knockedOut(const KnockOut& knockOut) {
  pending_.knockedOut = true;
  pending_.knockOut = knockOut;
  pending_.revived = false;
}

void ReplayCue::revived() {
  pending_.revived = true;
  // The positions in knockOut stay behind, so they count only while knockedOut is set.
  pending_.knockedOut = false;
}

void ReplayCue::decided() { pending_.decided = true; }

ReplayCue::Requests ReplayCue::take() { return std::exchange(pending_, {}); }

ReplayCue& replayCue() {
  static ReplayCue cue;
  return cue;
}

}  // namespace platform
