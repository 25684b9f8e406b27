#pragma once
// What a duel tells the window so that it can replay the deciding slap (app/KnockoutReplay): a
// duel began, a fighter went down (and where the hit and both fighters were), the knock-out was
// undone, the duel is over. The game only posts here, as it does to ScreenFeel; the window keeps
// the poses it drew and replays them on its own clock, so nothing here reaches game time, and a
// run without a window never reads it.

#include "engine/Math.h"

namespace platform {

class ReplayCue {
 public:
  struct KnockOut {
    engine::Vec3 hit;     // the fallen fighter's face
    engine::Vec3 loser;   // where the fallen fighter stood
    engine::Vec3 winner;  // and the one left standing
  };
  struct Requests {
    bool duelStarted = false;
    bool knockedOut = false;
    KnockOut knockOut;
    bool revived = false;
    bool decided = false;
  };

  void duelStarted();
  void knockedOut(const KnockOut& knockOut);
  void revived();
  void decided();

  // What was posted since the last take, in the order a duel posts it: a start clears what came
  // before it, a knock-out clears an earlier revive and a revive an earlier knock-out.
  Requests take();

 private:
  Requests pending_;
};

ReplayCue& replayCue();

}  // namespace platform
