#include "app/Commentary.h"

#include <charconv>
#include <cstdio>
#include <utility>
#include <variant>

#include "app/GameSession.h"
#include "app/SceneQuery.h"
#include "duel/FighterActions.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/PrefsStore.h"
#include "scenes/kit/Characters.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 3> kAccuracies = {"Good", "Meh", "Poor"};
constexpr std::array<std::string_view, 4> kPowers = {"Low", "Med", "High", "Ultra"};
constexpr std::string_view kAccuracySuffix = " Accuracy";

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

float floatOf(engine::Behaviour& behaviour, std::string_view field) {
  return *std::get<float*>(fieldOf(behaviour, field));
}

int wholeOf(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string counted(int n, const char* thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string decimals(double value, int places) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

// "GamePlayTavern" is the tavern; the first room has the plain name.
std::string roomOf(std::string_view scene) {
  std::string_view room = scene.substr(std::min(scene.size(), std::string_view("GamePlay").size()));
  if (room.empty()) return "the hall";
  std::string name = "the " + std::string(room);
  name[4] = static_cast<char>(name[4] - 'A' + 'a');
  return name;
}

template <class Looks>
std::string nameOf(const Looks& looks, int number) {
  return number >= 1 && number <= static_cast<int>(looks.size()) ? std::string(looks[number - 1].name)
                                                                 : "fighter " + std::to_string(number);
}

}  // namespace

Commentary::Commentary(GameSession& session, std::ostream& out, int duels, bool terminal)
    : session_(session),
      out_(out),
      duels_(duels),
      previous_(
          engine::setTraceSink([this](std::string_view kind, std::string_view text) { hear(kind, text); })),
      cash_(session.store().getInt(keys::cash)) {
  if (terminal) bar_.emplace(out_, duels);
}

Commentary::~Commentary() {
  if (bar_) bar_->clear();
  engine::setTraceSink(std::move(previous_));
}

void Commentary::hear(std::string_view kind, std::string_view text) {
  if (kind == "scene") {
    scene_ = text;
  } else if (kind == "pref") {
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) hearStore(text.substr(0, equals), text.substr(equals + 1));
  } else if (kind == "log" && text.ends_with(kAccuracySuffix)) {
    const int band = indexOf(kAccuracies, text.substr(0, text.size() - kAccuracySuffix.size()));
    if (band < 0) return;
    ++accuracyCount_[static_cast<std::size_t>(band)];
    slap_ = Slap{.accuracy = std::string(kAccuracies[static_cast<std::size_t>(band)])};
  } else if (kind == "log" && slap_ && slap_->power.empty()) {
    // The power band's line follows the accuracy's at once.
    const int band = indexOf(kPowers, text);
    if (band < 0) return;
    ++powerCount_[static_cast<std::size_t>(band)];
    slap_->power = text;
  }
}

// The upgrades write the cash and then the bonus; a character, itself and then the cash.
void Commentary::hearStore(std::string_view key, std::string_view value) {
  if (key == keys::cash) {
    cashBefore_ = std::exchange(cash_, wholeOf(value));
  } else if (key == keys::healthPower || key == keys::handPower) {
    purchases_.push_back(
        {key == keys::healthPower ? Bought::Health : Bought::HandPower, wholeOf(value), cashBefore_});
  } else if (scene_ == "CarSelection" && key.starts_with("car") && value == "1") {
    purchases_.push_back({Bought::Character, wholeOf(key.substr(3)), cash_});
  }
}

void Commentary::look() {
  const std::uint64_t serial = session_.engine().scenes().sceneSerial();
  if (serial != serial_) {
    serial_ = serial;
    duel_.reset();
    slap_.reset();
    noDuelHere_ = false;
  }
  if (engine::Scene* scene = session_.engine().scene(); scene && !duel_ && !noDuelHere_) meetDuel(*scene);
  tellPurchases();
  if (duel_ && !duel_->over) {
    tellSlaps();
    tellResult();
  }
  if (bar_) bar_->tick(wins_ + losses_);
}

// A duel is met once both fighters have taken their start steps: their health is set then.
void Commentary::meetDuel(engine::Scene& scene) {
  Duel duel{.match = findBehaviour(scene, "GamePlay_Script"),
            .player = findBehaviour(scene, "PlayerScript"),
            .opponent = findBehaviour(scene, "slap"),
            .gameOver = findBehaviour(scene, "GameOverScript")};
  noDuelHere_ = !duel.match;  // the match controller is there from the build, the fighters from its start
  if (!duel.match || !duel.player || !duel.opponent || !duel.gameOver) return;
  if (!duel.player->started() || !duel.opponent->started()) return;
  duel.playerName = nameOf(scenes::characterLooks(), GameConstants::carNo);
  duel.opponentName = nameOf(scenes::opponentLooks(), GameConstants::levelNo);
  duel.playerHealth = floatOf(*duel.opponent, "CurrentHealth");
  duel.opponentHealth = floatOf(*duel.player, "CurrentHealth");
  duel_ = std::move(duel);
  ++started_;
  say("Duel " + std::to_string(started_) + " of " + std::to_string(duels_) + ", in " + roomOf(scene.name()) +
      " at level " + std::to_string(GameConstants::levelNo) + ": " + duel_->playerName + " (" +
      engine::toText(duel_->playerHealth) + " health) against " + duel_->opponentName + " (" +
      engine::toText(duel_->opponentHealth) + " health).");
}

void Commentary::tellPurchases() {
  for (const Purchase& p : std::exchange(purchases_, {})) {
    if (p.cashBefore <= cash_) continue;  // the showroom marks the first character owned for nothing
    const std::string price = std::to_string(p.cashBefore - cash_) + " cash";
    const std::string left = std::to_string(cash_) + " cash left";
    if (p.what == Bought::Character) {
      say("In the showroom you buy " + nameOf(scenes::characterLooks(), p.value + 1) + " for " + price +
          ", " + left + ".");
    } else if (!duel_) {
      continue;  // only a duel sells upgrades
    } else if (p.what == Bought::Health) {
      duel_->playerHealth = floatOf(*duel_->opponent, "CurrentHealth");
      say(duel_->playerName + " buys health for " + price + " and has " +
          duel::healthText(duel_->playerHealth) + " now, " + left + ".");
    } else {
      say(duel_->playerName + " buys hand power for " + price + ": every slap deals " +
          std::to_string(p.value) + " more, " + left + ".");
    }
  }
}

// The player's damage lands in the frame after the release; the opponent's at its slap's hit.
void Commentary::tellSlaps() {
  Duel& duel = *duel_;
  const float opponentHealth = floatOf(*duel.player, "CurrentHealth");
  if (slap_ && (opponentHealth < duel.opponentHealth || ++slap_->looks > 1)) {
    const std::string head = duel.playerName + " slaps with " + slap_->accuracy + " accuracy";
    if (slap_->power.empty()) {
      say(duel.playerName + " lets go between two power bands (" + slap_->accuracy + " accuracy): no slap.");
    } else if (opponentHealth <= 0.0f && duel.opponentHealth > 0.0f) {
      say(head + " and " + slap_->power + " power for " +
          engine::toText(duel.opponentHealth - opponentHealth) + " damage and knocks " + duel.opponentName +
          " out.");
    } else {
      say(head + " and " + slap_->power + " power for " +
          engine::toText(duel.opponentHealth - opponentHealth) + " damage: " + duel.opponentName + " has " +
          duel::healthText(opponentHealth) + " left.");
    }
    slap_.reset();
  }
  duel.opponentHealth = opponentHealth;

  const float playerHealth = floatOf(*duel.opponent, "CurrentHealth");
  const std::string damage = engine::toText(duel.playerHealth - playerHealth);
  if (playerHealth < duel.playerHealth && playerHealth <= 0.0f && duel.playerHealth > 0.0f) {
    say(duel.opponentName + " slaps back for " + damage + " damage and knocks " + duel.playerName + " out.");
  } else if (playerHealth < duel.playerHealth) {
    say(duel.opponentName + " slaps back for " + damage + " damage: " + duel.playerName + " has " +
        duel::healthText(playerHealth) + " left.");
  } else if (duel.playerHealth <= 0.0f && playerHealth > 0.0f) {
    ++revives_;
    say(duel.playerName + " watches a video and is revived with " + engine::toText(playerHealth) +
        " health.");
  }
  duel.playerHealth = playerHealth;
}

// The game books the cash as the knock-out is reported, before its dialog shows; a slap let go
// in the same moment is told first.
void Commentary::tellResult() {
  if (slap_ || !GameConstants::isGameOver) return;
  duel_->over = true;
  const bool won = GameConstants::levelComplete;
  const int booked = *std::get<int*>(fieldOf(*duel_->gameOver, "currentCash"));
  (won ? wins_ : losses_) += 1;
  cashEarned_ += booked;
  say(duel_->playerName + (won ? " wins" : " loses") + " the duel: " + std::to_string(booked) +
      " cash booked, " + std::to_string(session_.store().getInt(keys::cash)) + " cash in all.");
}

void Commentary::finish() {
  if (bar_) {
    bar_->clear();
    bar_.reset();
  }
  std::string accuracy, power;
  for (std::size_t i = 0; i < kAccuracies.size(); ++i)
    accuracy += (i ? ", " : "") + std::to_string(accuracyCount_[i]) + " " + std::string(kAccuracies[i]);
  for (std::size_t i = 0; i < kPowers.size(); ++i)
    power += (i ? ", " : "") + std::to_string(powerCount_[i]) + " " + std::string(kPowers[i]);
  const double simulated = engine::Time::unscaledTime();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start_;
  say("In all: " + counted(wins_, "duel") + " won and " + std::to_string(losses_) + " lost, " +
      std::to_string(cashEarned_) + " cash earned, " + counted(revives_, "revive") + ".");
  say("Your slaps by accuracy: " + accuracy + "; by power: " + power + ".");
  say(decimals(simulated, 1) + " seconds of game time took " + decimals(wall.count(), 1) + " seconds, " +
      decimals(simulated / std::max(wall.count(), 1e-3), 0) + " times real time.");
}

void Commentary::say(const std::string& line) {
  if (bar_) {
    bar_->lineAbove(line, wins_ + losses_);
  } else {
    out_ << line << '\n';
  }
}

}  // namespace app
