#include "scenes/duel/DuelDialogs.h"

#include <string>
#include <vector>

#include "duel/GamePlay_Script.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "platform/Presentation.h"
#include "presentation/CountingText.h"
#include "presentation/DialogMotion.h"
#include "presentation/PresentationSettings.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/OutcomeDressing.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {

// On a game-over dialog: each time the dialog shows, it takes the one game-over title onto its
// panel, where both dialogs keep it in the same place, and runs its bound operations.
class GameOverDialogShown : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(GameOverDialogShown)
 public:
  engine::Transform* title = nullptr;
  engine::Transform* panel = nullptr;
  std::vector<engine::BoundCall> onShown;

  void onEnable() override {
    title->setParent(panel, false);
    engine::invokeAll(onShown);
  }
};

constexpr Place kPanel{0, 0, 1000, 640};
constexpr engine::Color kPanelColor{0.12f, 0.14f, 0.22f, 0.97f};
constexpr float kButtonRowY = -220;
constexpr float kButtonWidth = 280;

struct DialogButton {
  const char* name;
  const char* label;
  engine::Behaviour& target;
  const char* operation;
};

engine::Text& createTitle(engine::Scene& scene, engine::GameObject& panel, const char* title) {
  return createText(scene, panel, "Title", {0, 230, 900, 110}, title, 80);
}

// A hidden dialog: a shade that takes the presses meant for the screen under it, and a panel with
// its title, when it has one, and a row of buttons. The clip on the dialog plays whenever it is shown.
engine::GameObject& buildDialog(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                                const char* title, const std::vector<DialogButton>& buttons,
                                std::string_view clipFile) {
  engine::GameObject& dialog = createGroup(scene, canvas, name, {0, 0, 1920, 1080});
  auto& shade = createImage(scene, dialog, "Shade", {0, 0, 1920, 1080}, {0.0f, 0.0f, 0.0f, 0.6f});
  fillScreen(shade.gameObject());
  shade.raycastTarget = true;
  engine::GameObject& panel = createImage(scene, dialog, "Panel", kPanel, kPanelColor).gameObject();
  keepClearOfBanner(panel, kPanel.width, kPanel.height);
  if (title) createTitle(scene, panel, title);
  const float spacing = kButtonWidth + 40;
  float x = -spacing * (static_cast<float>(buttons.size()) - 1) / 2;
  for (const DialogButton& b : buttons) {
    createButton(scene, panel, b.name, {x, kButtonRowY, kButtonWidth, 110}, b.label, b.target, b.operation);
    x += spacing;
  }
  addClips(dialog, {clipFile}, true);
  if (platform::presentationSettings().effects)
    dialog.addComponent<presentation::DialogMotion>().panel = &panel.transform();
  dialog.setActive(false);
  return dialog;
}

engine::GameObject& panelOf(engine::GameObject& dialog) {
  return dialog.transform().find("Panel")->gameObject();
}

struct RewardTexts {
  engine::Text* reward;
  engine::Text* total;
};

RewardTexts buildRewardLines(engine::Scene& scene, engine::GameObject& dialog) {
  engine::GameObject& panel = panelOf(dialog);
  createText(scene, panel, "RewardLabel", {-180, 70, 360, 70}, "REWARD", 48);
  auto& reward = createText(scene, panel, "Reward", {180, 70, 360, 70}, "0", 56);
  createText(scene, panel, "TotalLabel", {-180, -40, 360, 70}, "TOTAL CASH", 48);
  auto& total = createText(scene, panel, "Total", {180, -40, 360, 70}, "0", 56);
  if (platform::presentationSettings().effects) {
    // The booked reward counts into the total as the dialog shows, over the game's own text.
    auto& cover = createImage(scene, panel, "CountedTotal", {180, -40, 360, 70}, kPanelColor);
    auto& counter = cover.gameObject().addComponent<presentation::CountingText>();
    counter.source = &total;
    counter.countedIn = &reward;
    counter.shown = &createText(scene, cover.gameObject(), "Shown", {0, 0, 360, 70}, "0", 56);
  }
  return {&reward, &total};
}

void addMessage(engine::Scene& scene, engine::GameObject& dialog, const char* text) {
  createText(scene, panelOf(dialog), "Message", {0, 40, 900, 160}, text, 44);
}

// The game-over flow writes the title as either dialog shows (ChangeTitle).
void shareTitle(engine::GameObject& dialog, engine::Text& title, GameOverScript& gameOver) {
  auto& shown = dialog.addComponent<GameOverDialogShown>();
  shown.title = &title.gameObject().transform();
  shown.panel = &panelOf(dialog).transform();
  shown.onShown.emplace_back(gameOver, "ChangeTitle");
}

// Both game-over dialogs lead on the same three ways.
std::vector<DialogButton> leavingButtons(GameOverScript& gameOver) {
  return {{"NextButton", "NEXT", gameOver, "NextButton_OnClick"},
          {"RestartButton", "RESTART", gameOver, "RestartButton_OnClick"},
          {"MainMenuButton", "MENU", gameOver, "MainMenuButton_OnClick"}};
}

}  // namespace

DuelDialogs buildDuelDialogs(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match,
                             GameOverScript& gameOver) {
  DuelDialogs d;
  d.pause = &buildDialog(scene, canvas, "PauseDialog", "PAUSED",
                         {{"ResumeButton", "RESUME", match, "ResumeButton_OnClick"},
                          {"RestartButton", "RESTART", match, "RestartButton_OnClick"},
                          {"MainMenuButton", "MENU", match, "MainMenuButton_OnClick"}},
                         "ui_pause.json");
  d.objective = &buildDialog(scene, canvas, "ObjectiveDialog", "KNOCK THEM OUT",
                             {{"OKButton", "OK", match, "OKButton_Onclick"}}, "ui_dialog.json");
  addMessage(scene, *d.objective,
             platform::presentationSettings().tapToAim
                 ? "Tap the pad to aim, tap again on green for accuracy,\nwhile the meter is high for power."
                 : "Hold the pad: release on green for accuracy,\nwhile the meter is high for power.");
  d.objective->setActive(true);  // greets the player; the duel runs behind it

  d.outcome.win =
      &buildDialog(scene, canvas, "GameWinDialog", nullptr, leavingButtons(gameOver), "ui_dialog.json");
  const RewardTexts won = buildRewardLines(scene, *d.outcome.win);
  d.outcome.winReward = won.reward;
  d.outcome.winTotal = won.total;
  if (auto* counted = panelOf(*d.outcome.win).transform().find("CountedTotal"))
    celebrateWin(scene, *d.outcome.win, *won.reward, counted->gameObject());

  d.outcome.lose =
      &buildDialog(scene, canvas, "GameOverDialog", nullptr, leavingButtons(gameOver), "ui_dialog.json");
  const RewardTexts lost = buildRewardLines(scene, *d.outcome.lose);
  d.outcome.loseReward = lost.reward;
  d.outcome.loseTotal = lost.total;
  consoleLoss(scene, *d.outcome.lose, -125, "So close! Upgrade your power and go again.");

  d.outcome.title = &createTitle(scene, panelOf(*d.outcome.lose), "");
  shareTitle(*d.outcome.win, *d.outcome.title, gameOver);
  shareTitle(*d.outcome.lose, *d.outcome.title, gameOver);

  d.outcome.revive = &buildDialog(scene, canvas, "ReviveDialog", "REVIVE?",
                                  {{"YesButton", "WATCH VIDEO", gameOver, "Revive_Yes"},
                                   {"NoButton", "NO THANKS", gameOver, "Revive_No"}},
                                  "ui_dialog.json");
  addMessage(scene, *d.outcome.revive, "Watch a video to get back up with 10 health.");

  d.outcome.rateUs = &buildDialog(
      scene, canvas, "RateUsDialog", "ENJOYING IT?",
      {{"YesButton", "RATE US", gameOver, "RateUs_Yes"}, {"NoButton", "LATER", gameOver, "RateUs_No"}},
      "ui_dialog.json");
  addMessage(scene, *d.outcome.rateUs, "Tell us with a few stars.");

  for (auto [object, name] : {std::pair{&d.timeUp, "TimeUp1"}, std::pair{&d.moreTimeControls, "RCC_UI"}}) {
    *object = &createGroup(scene, canvas, name, {0, 0, 400, 200});
    (*object)->setActive(false);
  }
  return d;
}

}  // namespace scenes
