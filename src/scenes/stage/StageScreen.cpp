#include "scenes/stage/StageScreen.h"

#include <string>
#include <tuple>
#include <utility>

#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/kit/OutcomeDressing.h"
#include "scenes/kit/SwitchKit.h"
#include "scenes/kit/WidgetKit.h"
#include "scenes/stage/DialogSwitch.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr Place kDialogPanel{0, 0, 1000, 640};
constexpr float kButtonRowY = -220;
constexpr float kButtonWidth = 300;
constexpr const char* kDialogClip = "ui_dialog.json";

GameObject& panelOf(GameObject& dialog) { return dialog.transform().find("Panel")->gameObject(); }

engine::Text& message(engine::Scene& scene, GameObject& dialog, const char* text) {
  return createText(scene, panelOf(dialog), "Message", {0, 40, 900, 160}, text, 44);
}

struct Choice {
  const char* name;
  const char* label;
  ButtonStyle style;
  engine::Behaviour& target;
  const char* operation;
  engine::Value argument = {};
};

// A row of buttons across a dialog's panel, at its foot unless told otherwise.
void choices(engine::Scene& scene, GameObject& dialog, std::initializer_list<Choice> row,
             float y = kButtonRowY) {
  const float spacing = kButtonWidth + 40;
  float x = -spacing * (static_cast<float>(row.size()) - 1) / 2;
  for (const Choice& c : row) {
    onTap(menuButton(scene, panelOf(dialog), c.name, {x, y, kButtonWidth, 110}, c.label, c.style), c.target,
          c.operation, c.argument);
    x += spacing;
  }
}

// A label on the left and its value on the right, `row` lines down from the top.
engine::Text& line(engine::Scene& scene, GameObject& dialog, int row, const char* label, std::string name) {
  const float y = 130 - 75 * static_cast<float>(row);
  createText(scene, panelOf(dialog), name + "Label", {-200, y, 400, 60}, label, 40).color =
      menu_colors::kMuted;
  return createText(scene, panelOf(dialog), std::move(name), {220, y, 360, 60}, "0", 48);
}

// A group the size of a button that carries one: hiding the group hides the button with its shadow.
GameObject& buttonInGroup(engine::Scene& scene, GameObject& parent, const char* name, Place place,
                          const char* label, engine::Behaviour& target, const char* operation) {
  GameObject& group = createGroup(scene, parent, name, place);
  onTap(menuButton(scene, group, std::string(name) + "Face", {0, 0, place.width, place.height}, label,
                   ButtonStyle::Normal, 36),
        target, operation);
  return group;
}

AwardDialog buildAward(engine::Scene& scene, GameObject& canvas, GameOverScript& gameOver) {
  AwardDialog a;
  a.root = &menuDialog(scene, canvas, "LevelCompleteDialog", {0, 0, 1000, 700}, "FINISH!", kDialogClip);
  a.distanceCovered = &line(scene, *a.root, 0, "DISTANCE", "DistanceCovered");
  a.distanceCash = &line(scene, *a.root, 1, "DISTANCE BONUS", "DistanceCash");
  a.damagePercentage = &line(scene, *a.root, 2, "DAMAGE", "DamagePercentage");
  a.damageCash = &line(scene, *a.root, 3, "DAMAGE BONUS", "DamageCash");
  a.totalCash = &line(scene, *a.root, 4, "TOTAL", "TotalCash");
  a.totalCash->color = menu_colors::kAccent;
  celebrateWin(scene, *a.root, *a.distanceCash, a.totalCash->gameObject());
  onTap(menuButton(scene, panelOf(*a.root), "MainMenuButton", {170, -290, 300, 100}, "MENU",
                   ButtonStyle::Danger),
        gameOver, "MainMenuButton_OnClick");
  return a;
}

// Title and two lines of cash, as both game-over dialogs show them.
void rewardLines(engine::Scene& scene, GameObject& dialog, engine::Text*& reward, engine::Text*& total) {
  reward = &line(scene, dialog, 1, "REWARD", "Reward");
  total = &line(scene, dialog, 2, "TOTAL CASH", "Total");
}

}  // namespace

StageScreen buildStageScreen(engine::Scene& scene, GameObject& canvas, GamePlay_Script& match) {
  StageScreen s;
  s.root = &createGroup(scene, canvas, "StageScreen", {0, 0, 1920, 1080});
  // Dark plates under the numbers along the top, so they read against a bright sky.
  for (auto [name, x] :
       {std::pair{"TimePlate", -760.0f}, std::pair{"CashPlate", 0.0f}, std::pair{"PointsPlate", 760.0f}}) {
    createImage(scene, *s.root, name, {x, 462, 260, 140}, {0.05f, 0.06f, 0.10f, 0.55f});
  }
  s.countdown = &createText(scene, *s.root, "CountdownText", {-760, 480, 300, 90}, "0:00", 64);
  s.cash = &createText(scene, *s.root, "CashText", {0, 480, 400, 90}, "0", 56);
  s.cash->color = menu_colors::kAccent;
  createCoin(scene, *s.root, "CoinIcon", -104, 480, 44);
  s.points = &createText(scene, *s.root, "PointsGained", {760, 480, 300, 90}, "0", 64);
  // What the three numbers along the top are.
  for (auto [name, x, label] :
       {std::tuple{"TimeCaption", -760.0f, "TIME"}, std::tuple{"CashCaption", 0.0f, "CASH"},
        std::tuple{"PointsCaption", 760.0f, "POINTS"}}) {
    createText(scene, *s.root, name, {x, 415, 300, 40}, label, 30).color = menu_colors::kMuted;
  }

  s.drivingControls = &createGroup(scene, *s.root, "RCC_UI", {0, 0, 1920, 1080});
  // Screen-sized, so that what goes in them is placed as on the canvas itself.
  s.carControls = &createGroup(scene, *s.drivingControls, "CarControls", {0, 0, 1920, 1080});
  s.joystick = &createGroup(scene, *s.drivingControls, "Joystick", {0, 0, 1920, 1080});
  s.carControls->setActive(false);  // the player starts on foot, beside the car
  s.exitCar = &buttonInGroup(scene, *s.drivingControls, "ExitCar_Button", {820, 120, 220, 100}, "EXIT", match,
                             "ExitCar");
  s.exitCar->setActive(false);
  buttonInGroup(scene, *s.drivingControls, "RepairButton", {820, 0, 220, 100}, "REPAIR", match,
                "RepairButton");
  return s;
}

GameObject& buildSteeringDialog(engine::Scene& scene, GameObject& canvas, const StageScreen& screen,
                                GamePlay_Script& match) {
  GameObject& dialog = menuDialog(scene, canvas, "SteeringDialog", kDialogPanel, "STEERING", kDialogClip);
  message(scene, dialog, "How do you want to steer?");
  choices(scene, dialog,
          {{"ButtonsMode", "BUTTONS", ButtonStyle::Switch, match, "SteeringModeButton_OnClick", "buttons"},
           {"WheelMode", "WHEEL", ButtonStyle::Switch, match, "SteeringModeButton_OnClick", "wheel"},
           {"TiltMode", "TILT", ButtonStyle::Switch, match, "SteeringModeButton_OnClick", "tilt"}},
          -60);
  markSteering(scene, panelOf(dialog));
  auto& open = dialog.addComponent<DialogSwitch>();
  open.dialog = &dialog;
  choices(scene, dialog, {{"CloseButton", "CLOSE", ButtonStyle::Normal, open, "Close"}});
  buttonInGroup(scene, *screen.drivingControls, "SteeringButton", {820, 240, 220, 100}, "STEERING", open,
                "Open");
  return dialog;
}

void addRepairButtons(engine::Scene& scene, GameObject& repairDialog, engine::Behaviour& driver) {
  choices(
      scene, repairDialog,
      {{"FixButton", "FIX IT", ButtonStyle::Play, driver, "RepairCar"},
       {"CloseButton", "CLOSE", ButtonStyle::Normal, *repairDialog.getComponent<DialogSwitch>(), "Close"}});
}

StageDialogs buildStageDialogs(engine::Scene& scene, GameObject& canvas, GameOverScript& gameOver) {
  StageDialogs d;
  d.repair = &menuDialog(scene, canvas, "RepairDialouge", kDialogPanel, "REPAIR", kDialogClip);
  message(scene, *d.repair, "Knocks and crashes wear the car. Fix it up, free of charge?");
  d.repair->addComponent<DialogSwitch>().dialog = d.repair;  // its buttons come with the car's driver

  d.award = buildAward(scene, canvas, gameOver);

  d.storyEnd = &menuDialog(scene, canvas, "StoryEndDialog", kDialogPanel, "THE END", kDialogClip);
  message(scene, *d.storyEnd, "What a jump. That's the story for now.");
  choices(scene, *d.storyEnd,
          {{"MainMenuButton", "MENU", ButtonStyle::Danger, gameOver, "MainMenuButton_OnClick"}});

  d.timeUp = &menuDialog(scene, canvas, "TimeUpDialog", kDialogPanel, "TIME UP", kDialogClip);
  message(scene, *d.timeUp, "Take another minute on the road?");
  choices(scene, *d.timeUp,
          {{"MoreTimeButton", "MORE TIME", ButtonStyle::Gold, gameOver, "GetMoreTime"},
           {"MainMenuButton", "MENU", ButtonStyle::Danger, gameOver, "MainMenuButton_OnClick"}});

  d.moreTimeNotice = &menuDialog(scene, canvas, "TimeUp1", {0, 0, 800, 480}, "+60 SECONDS", kDialogClip);
  choices(scene, *d.moreTimeNotice, {{"OKButton", "GO", ButtonStyle::Play, gameOver, "ReviveOK"}});
  dressMoreTime(scene, *d.moreTimeNotice);

  // A stage is only left for the menu: the game-over flow's next and restart reload the duel.
  d.outcome.lose = &menuDialog(scene, canvas, "GameOverDialog", kDialogPanel, "", kDialogClip);
  d.outcome.title =
      panelOf(*d.outcome.lose).transform().find("Title")->gameObject().getComponent<engine::Text>();
  d.outcome.title->text = "LEVEL FAILED";
  rewardLines(scene, *d.outcome.lose, d.outcome.loseReward, d.outcome.loseTotal);
  consoleLoss(scene, *d.outcome.lose, -108, "So close! The road is shorter every try.");
  choices(scene, *d.outcome.lose,
          {{"MainMenuButton", "MENU", ButtonStyle::Danger, gameOver, "MainMenuButton_OnClick"}});

  d.outcome.win = &menuDialog(scene, canvas, "GameWinDialog", kDialogPanel, "WELL DONE", kDialogClip);
  rewardLines(scene, *d.outcome.win, d.outcome.winReward, d.outcome.winTotal);
  celebrateWin(scene, *d.outcome.win, *d.outcome.winReward, d.outcome.winTotal->gameObject());
  choices(scene, *d.outcome.win,
          {{"MainMenuButton", "MENU", ButtonStyle::Play, gameOver, "MainMenuButton_OnClick"}});

  d.outcome.revive = &menuDialog(scene, canvas, "ReviveDialog", kDialogPanel, "REVIVE?", kDialogClip);
  choices(scene, *d.outcome.revive,
          {{"YesButton", "WATCH VIDEO", ButtonStyle::Gold, gameOver, "Revive_Yes"},
           {"NoButton", "NO THANKS", ButtonStyle::Normal, gameOver, "Revive_No"}});

  d.outcome.rateUs = &menuDialog(scene, canvas, "RateUsDialog", kDialogPanel, "ENJOYING IT?", kDialogClip);
  choices(scene, *d.outcome.rateUs,
          {{"YesButton", "RATE US", ButtonStyle::Gold, gameOver, "RateUs_Yes"},
           {"NoButton", "LATER", ButtonStyle::Normal, gameOver, "RateUs_No"}});
  return d;
}

void bindAwardDialog(engine::Scene& scene, const AwardDialog& award, engine::Behaviour& levelComplete) {
  onTap(menuButton(scene, panelOf(*award.root), "OKButton", {-170, -290, 300, 100}, "OK", ButtonStyle::Play),
        levelComplete, "disableDialog");
}

}  // namespace scenes
