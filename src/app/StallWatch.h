#pragma once
// Tells a game that has stopped moving from one that only takes long. What a player sees change
// (the scene, either fighter's health, a dialog, the cash) is progress; none of it changing for
// five minutes of game time is a stall, however long the duel has run.

#include <cstdint>

namespace app {

class StallWatch {
 public:
  struct Look {
    std::uint64_t scene = 0;  // the scene's serial: a load is progress
    float playerHealth = 0.0f;
    float opponentHealth = 0.0f;
    unsigned dialogs = 0;  // one bit per dialog shown
    int cash = 0;
    bool operator==(const Look&) const = default;
  };

  static constexpr double kStallSeconds = 300.0;

  // False once the look has stayed the same for kStallSeconds of `now`.
  bool moving(const Look& look, double now);

 private:
  Look last_;
  double since_ = 0.0;
};

}  // namespace app
