#pragma once
// What the headless autoplay prints for people: a line when a duel starts, one per slap,
// knock-outs, revives, purchases, each result with its cash, and a summary at the end; on a
// terminal a progress bar under it. It only listens and reads (the trace's events, and after each
// frame the duel's state), so the game plays exactly as it does under --trace.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgressBar.h"
#include "engine/Trace.h"

namespace engine {
class Behaviour;
class Scene;
}  // namespace engine

namespace app {

class GameSession;

class Commentary {
 public:
  Commentary(GameSession& session, std::ostream& out, int duels, bool terminal);
  ~Commentary();  // stops listening; whoever listened before listens again
  Commentary(const Commentary&) = delete;
  Commentary& operator=(const Commentary&) = delete;

  void look();    // after every frame
  void finish();  // the summary, last

 private:
  // The duel in play, as read at its start.
  struct Duel {
    engine::Behaviour* match = nullptr;
    engine::Behaviour* player = nullptr;    // PlayerScript: holds the opponent's health
    engine::Behaviour* opponent = nullptr;  // slap: holds the player's health
    engine::Behaviour* gameOver = nullptr;
    std::string playerName{}, opponentName{};
    float playerHealth = 0.0f, opponentHealth = 0.0f;
    bool over = false;
  };
  struct Slap {
    std::string accuracy{}, power{};
    int looks = 0;
  };
  enum class Bought { Health, HandPower, Character };
  struct Purchase {
    Bought what;
    int value;       // the bonus now, or the character's index
    int cashBefore;  // the balance before the purchase's own cash write
  };

  void hear(std::string_view kind, std::string_view text);
  void hearStore(std::string_view key, std::string_view value);
  void meetDuel(engine::Scene& scene);
  void tellPurchases();
  void tellSlaps();
  void tellResult();
  void say(const std::string& line);

  GameSession& session_;
  std::ostream& out_;
  int duels_;
  std::optional<ProgressBar> bar_;
  engine::TraceSink previous_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();

  std::uint64_t serial_ = 0;
  bool noDuelHere_ = false;  // the current scene is a menu: no duel to look for until the next one
  std::optional<Duel> duel_;
  std::optional<Slap> slap_;
  std::vector<Purchase> purchases_;
  std::string scene_;
  int cash_ = 0, cashBefore_ = 0;

  int started_ = 0, wins_ = 0, losses_ = 0, revives_ = 0, cashEarned_ = 0;
  std::array<int, 3> accuracyCount_{};  // Good, Meh, Poor
  std::array<int, 4> powerCount_{};     // Low, Med, High, Ultra
};

}  // namespace app
