#include "app/Autoplay.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "app/SceneQuery.h"
#include "duel/DuelRules.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "platform/PrefsStore.h"
#include "state/PrefsKeys.h"

namespace app {
namespace {

constexpr int kLevelCards = 10;

int intField(engine::Behaviour& behaviour, std::string_view field) {
  return *std::get<int*>(fieldOf(behaviour, field));
}

float floatField(engine::Behaviour* behaviour, std::string_view field) {
  return behaviour ? *std::get<float*>(fieldOf(*behaviour, field)) : 0.0f;
}

engine::Button* buttonField(engine::Behaviour& behaviour, std::string_view field) {
  const engine::FieldAccess access = fieldOf(behaviour, field);
  auto* component = std::get_if<engine::Component*>(&access);
  return component ? dynamic_cast<engine::Button*>(*component) : nullptr;
}

// The widget a finger holds to aim: the one whose release is bound to something.
engine::PointerEvents* aimControl(const engine::Scene& scene) {
  for (engine::GameObject* object : scene.allObjects()) {
    if (auto* pointer = object->getComponent<engine::PointerEvents>();
        pointer && !pointer->onPointerUp.empty()) {
      return pointer;
    }
  }
  return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(GameSession& session, int duels, std::uint64_t seed)
    : session_(session), duelsLeft_(duels), random_(seed) {}

void AutoPlayer::run(const std::function<void()>& afterEachFrame) {
  session_.boot();
  while (step()) {
    if (afterEachFrame) afterEachFrame();
  }
}

bool AutoPlayer::step() {
  if (duelsLeft_ <= 0) return false;
  session_.frame();
  watchProgress();
  if (engine::Scene* scene = session_.engine().scene(); scene && engine::Time::unscaledTime() >= busyUntil_) {
    act(*scene);
  }
  return duelsLeft_ > 0;
}

void AutoPlayer::act(engine::Scene& scene) {
  lookAround(scene);
  if (cast_.match) {
    if (!answerDialogs()) playDuel();
  } else {
    leaveMenus(scene);
  }
}

// Looks a new scene over once; the chosen character's fighter is active from the duel's start.
void AutoPlayer::lookAround(engine::Scene& scene) {
  const std::uint64_t serial = session_.engine().scenes().sceneSerial();
  if (serial != castSerial_) {
    castSerial_ = serial;
    cast_ = {.match = findBehaviour(scene, "GamePlay_Script"),
             .gameOver = findBehaviour(scene, "GameOverScript"),
             .aim = aimControl(scene)};
  }
  if (cast_.match && !cast_.player) cast_.player = findBehaviour(scene, "PlayerScript");
  if (cast_.match && !cast_.opponent) cast_.opponent = findBehaviour(scene, "slap");
}

// What moves between frames, as a player would see it move; the cast is the last scene's until
// the player looks again, so the scene's serial comes first.
void AutoPlayer::watchProgress() {
  const std::uint64_t serial = session_.engine().scenes().sceneSerial();
  StallWatch::Look look{.scene = serial, .cash = session_.store().getInt(keys::cash)};
  if (serial == castSerial_ && cast_.match) {
    look.playerHealth = floatField(cast_.opponent, "CurrentHealth");  // the opponent keeps the player's
    look.opponentHealth = floatField(cast_.player, "CurrentHealth");
    unsigned bit = 1;
    for (const char* dialog : {"revive_Dialog", "rateUs_Dialog", "gameWin_Dialog", "gameOver_Dialog"}) {
      if (cast_.gameOver && isShown(*cast_.gameOver, dialog)) look.dialogs |= bit;
      bit <<= 1;
    }
  }
  if (!stallWatch_.moving(look, engine::Time::unscaledTime())) {
    throw std::runtime_error("autoplay: nothing has moved for five minutes in scene " +
                             session_.engine().scene()->name());
  }
}

void AutoPlayer::leaveMenus(engine::Scene& scene) {
  if (scene.name() == "MainMenu") {
    walkMainMenu(scene);
  } else if (scene.name() == "CarSelection") {
    pickCharacter(scene);
  }
}

// The character screen, one tap per look: on towards a character picked at random, buying any
// locked one the cash covers on the way; a locked one out of reach sends the player back to the
// nearest owned one below it (the first is always owned). An owned one there starts the duel.
void AutoPlayer::pickCharacter(engine::Scene& scene) {
  engine::Behaviour* screen = findBehaviour(scene, "CarSelectionScript");
  engine::Behaviour* record = findBehaviour(scene, "CarSpecification");  // on the shown model
  if (!screen || !record) return;
  const double now = engine::Time::unscaledTime();
  const std::uint64_t serial = session_.engine().scenes().sceneSerial();
  if (serial != pickingIn_) {
    pickingIn_ = serial;
    wantedCar_ = uniformInt(random_, 0, keys::kCarCount - 1);
    busyUntil_ = now + 1.0;  // the screen slides in
    return;
  }
  busyUntil_ = now + uniformReal(random_, 0.3, 0.8);
  const int shown = intField(*screen, "currentCar");
  const bool owned = isShown(*screen, "play_Button");
  if (!owned && intField(*screen, "currentCash") >= intField(*record, "price")) {
    if (shown == wantedCar_) savingFor_ = 0;
    invoke(*screen, "PurchaseCar");
  } else if (shown < wantedCar_) {
    invoke(*screen, "NextCar");
  } else if (shown > wantedCar_) {
    invoke(*screen, "PreviousCar");
  } else if (owned) {
    busyUntil_ = now + 3.0;        // the load takes its time
    invoke(*screen, "LetsStart");  // the scene goes on until the load is done
  } else {
    savingFor_ = intField(*record, "price");
    wantedCar_ = shown - 1;
    invoke(*screen, "PreviousCar");
  }
}

// Play, then the furthest open level and Start, each after the screen before it has settled.
void AutoPlayer::walkMainMenu(engine::Scene& scene) {
  engine::Behaviour* menu = findBehaviour(scene, "MainMenuScript");
  engine::Behaviour* selection = findBehaviour(scene, "LevelSelectionScript");
  if (!menu || !selection) return;
  const double now = engine::Time::unscaledTime();
  if (isShown(*menu, "mainMenu_UI")) {
    busyUntil_ = now + 1.0;  // the menu hands over after half a second
    invoke(*menu, "PlayButton_OnClick");
    return;
  }
  if (!isShown(*menu, "selection_UI")) return;
  // A player moves on to the newest level; the duel draws its opponent anyway.
  const int unlocked = *std::get<int*>(fieldOf(*selection, "UnLockedLevelNumber"));
  invoke(*selection, "PressedLeveButton_OnClick", std::clamp(unlocked, 1, kLevelCards));
  busyUntil_ = now + 3.0;  // the character selection loads after two seconds
  invoke(*selection, "StartButton_OnClick");
}

bool AutoPlayer::answerDialogs() {
  engine::Behaviour* gameOver = cast_.gameOver;
  if (!gameOver) return false;
  const bool objective = isShown(*cast_.match, "objectiveDialog");
  const bool revive = isShown(*gameOver, "revive_Dialog");
  const bool rateUs = isShown(*gameOver, "rateUs_Dialog");
  const bool won = isShown(*gameOver, "gameWin_Dialog");
  const bool lost = isShown(*gameOver, "gameOver_Dialog");
  if (!objective && !revive && !rateUs && !won && !lost) return false;
  // A person reads a dialog before tapping it.
  const double now = engine::Time::unscaledTime();
  if (!readingDialog_) {
    readingDialog_ = true;
    busyUntil_ = now + uniformReal(random_, 0.5, 1.5);
    return true;
  }
  readingDialog_ = false;
  // Whatever the dialog, the player's next turn starts afresh after it.
  releaseAt_ = -1.0;
  awaitingTurn_ = false;
  if (objective) {
    invoke(*cast_.match, "OKButton_Onclick");
    return true;
  }
  if (revive) {
    const bool accept = chance(0.6);
    revives_ += accept ? 1 : 0;
    invoke(*gameOver, accept ? "Revive_Yes" : "Revive_No");
    return true;
  }
  if (rateUs) {
    invoke(*gameOver, chance(0.5) ? "RateUs_Yes" : "RateUs_No");
    return true;
  }
  (won ? wins_ : losses_) += 1;
  saving_ = won;
  if (--duelsLeft_ == 0) return true;
  const char* leave = chance(0.2) ? "MainMenuButton_OnClick"
                      : won       ? "NextButton_OnClick"
                                  : "RestartButton_OnClick";
  busyUntil_ = now + 4.0;
  invoke(*gameOver, leave);
  return true;
}

void AutoPlayer::playDuel() {
  engine::Behaviour* player = cast_.player;
  if (!player) return;
  const double now = engine::Time::unscaledTime();
  const bool controlsShown = isShown(*player, "Controls");
  if (awaitingTurn_) {
    awaitingTurn_ = controlsShown;
    return;
  }
  engine::PointerEvents* aim = cast_.aim;
  if (!aim || !aim->isActiveAndEnabled()) return;
  if (releaseAt_ >= 0.0) {
    if (now >= releaseAt_) {
      aim->release();
      releaseAt_ = -1.0;
      awaitingTurn_ = true;
    }
    return;
  }
  if (controlsShown && !buyUpgrade()) {
    aim->press();
    releaseAt_ = now + uniformReal(random_, 0.15, 1.6);
  }
}

// Before a slap, one tap on an upgrade the duel sells, while the cash above what the player saves
// pays for it; the smaller bonus first, health when they are even.
bool AutoPlayer::buyUpgrade() {
  const int savings = saving_ ? savingFor_ : 0;
  if (session_.store().getInt(keys::cash) - duel::kUpgradePrice < savings) return false;
  const bool health = floatField(cast_.match, "healthPower") <= floatField(cast_.match, "handPower");
  engine::Button* button = buttonField(*cast_.match, health ? "healthButton" : "handPowerButton");
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
  button->click();
  busyUntil_ = engine::Time::unscaledTime() + uniformReal(random_, 0.3, 0.6);
  return true;
}
}  // namespace app
