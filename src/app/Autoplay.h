#pragma once
// The autoplay demo and soak: a player that plays the game from the splash screen, holds the aim
// control for a random moment and releases, answers the objective, the revive offer and the
// game-over dialogs, through a number of whole duels. It spends as a sensible player does: on the
// duel's upgrades after a loss, and saving for the character it wants in the showroom after a win.

#include <cstdint>
#include <functional>
#include <random>

#include "app/GameSession.h"
#include "app/PortableDraws.h"
#include "app/StallWatch.h"

namespace engine {
class Behaviour;
class PointerEvents;
class Scene;
}  // namespace engine

namespace app {

class AutoPlayer {
 public:
  AutoPlayer(GameSession& session, int duels, std::uint64_t seed);
  // Boots and plays until the duels are done. Throws std::runtime_error when the game stops
  // moving (StallWatch), naming the scene it is stuck in.
  // `afterEachFrame` is called after every frame and the player's look at it.
  void run(const std::function<void()>& afterEachFrame = {});
  // One frame and the player's look at it; false once the duels are done. After boot.
  bool step();

  int wins() const { return wins_; }
  int losses() const { return losses_; }
  int revives() const { return revives_; }

 private:
  void act(engine::Scene& scene);
  void lookAround(engine::Scene& scene);
  void watchProgress();
  void playDuel();
  bool buyUpgrade();
  bool answerDialogs();
  void leaveMenus(engine::Scene& scene);
  void pickCharacter(engine::Scene& scene);
  void walkMainMenu(engine::Scene& scene);
  bool chance(double p) { return bernoulli(random_, p); }

  // The parts of the current scene the player looks at, found once per scene.
  struct Cast {
    engine::Behaviour* match = nullptr;
    engine::Behaviour* gameOver = nullptr;
    engine::Behaviour* player = nullptr;
    engine::Behaviour* opponent = nullptr;
    engine::PointerEvents* aim = nullptr;
  };

  GameSession& session_;
  Cast cast_;
  std::uint64_t castSerial_ = 0;
  int duelsLeft_;
  std::mt19937_64 random_;  // the player's own choices, apart from the game's draws
  double busyUntil_ = 0.0;  // unscaled time before which the player only watches
  double releaseAt_ = -1.0;
  bool awaitingTurn_ = false;
  bool readingDialog_ = false;  // released: the controls must hide before the next turn
  StallWatch stallWatch_;
  std::uint64_t pickingIn_ = 0;  // the character screen's visit, by scene serial
  int wantedCar_ = 0;
  int savingFor_ = 0;    // the price of the wanted character the cash did not cover; 0 when none
  bool saving_ = false;  // the last duel was won: the cash goes towards that character
  int wins_ = 0, losses_ = 0, revives_ = 0;
};

}  // namespace app
