// The game-over dialogs of a duel as the scenes build them: the one title follows the outcome
// onto whichever dialog shows, and both dialogs lead on the same three ways.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "duel/GamePlay_Script.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "platform/TempStore.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"

namespace {

using engine::GameObject;

// RefusedRevive ends on the same dialog as Lost but under another title, so the title cannot be
// derived from the dialog alone.
enum class Outcome { Won, Lost, RefusedRevive };

// The dialog is a pointer to member because the cases are built before any scene, and so any
// GameOverScript object, exists.
struct TitleCase {
  const char* name;
  Outcome outcome;
  GameObject* GameOverScript::*dialog;
  const char* title;
};

// gtest prints a parameter through this operator when a case fails; without it the struct would
// show as raw bytes.
std::ostream& operator<<(std::ostream& out, const TitleCase& c) { return out << c.name; }

class GameOverDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 5});
    session_->engine().scenes().loadScene("GamePlay");
    // These frames run before the lookup below, which dereferences the scene, the object and the
    // component without a check.
    run(0.5f);
    gameOver_ = scene().find("GamePlayScript")->getComponent<GamePlay_Script>()->GameoverScript;
  }
  void TearDown() override { session_.reset(); }

  // Fetched anew on each call, since a scene load replaces the current scene.
  engine::Scene& scene() { return *session_->engine().scene(); }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }

  void end(Outcome outcome) {
    switch (outcome) {
      case Outcome::Won:
        gameOver_->LevelComplete();
        break;
      case Outcome::Lost:
        gameOver_->LevelFailed();
        break;
      // The video must count as loaded: without one FailChecker fails the level outright and there
      // is no offer to refuse.
      case Outcome::RefusedRevive:
        gameOver_->gamePlay->rewardedVideoLoaded = true;
        gameOver_->FailChecker();
        gameOver_->Revive_No();
        break;
    }
    // Long enough for either dialog: a loss shows its own after 3.5 s, a win after 4.5 s.
    run(5.0f);
  }

  // Declared before session_, so the store's file outlives the session that uses it.
  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
  GameOverScript* gameOver_ = nullptr;
};

class GameOverTitle : public GameOverDialogs, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(GameOverTitle, ShowsTheOutcomeOnTheDialogThatShows) {
  const TitleCase& c = GetParam();
  EXPECT_EQ(gameOver_->gameOverText->text, "");
  end(c.outcome);
  GameObject& dialog = *(gameOver_->*c.dialog);
  ASSERT_TRUE(dialog.activeSelf());
  EXPECT_EQ(gameOver_->gameOverText->text, c.title);
  GameObject& title = gameOver_->gameOverText->gameObject();
  EXPECT_TRUE(title.activeInHierarchy());
  // The title sits two levels below the dialog, so its grandparent tells which dialog the single
  // text object was moved to.
  EXPECT_EQ(title.transform().parent()->parent(), &dialog.transform());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GameOverTitle,
    ::testing::Values(TitleCase{"Won", Outcome::Won, &GameOverScript::gameWin_Dialog, "Level Complete"},
                      TitleCase{"Lost", Outcome::Lost, &GameOverScript::gameOver_Dialog, "Level Fail"},
                      TitleCase{"RefusedRevive", Outcome::RefusedRevive, &GameOverScript::gameOver_Dialog,
                                "Times Up"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GameOverDialogs, WinAndLoseBothOfferNextRestartAndMainMenu) {
  const std::vector<std::string> expected = {"NextButton_OnClick", "RestartButton_OnClick",
                                             "MainMenuButton_OnClick"};
  for (GameObject* dialog : {gameOver_->gameWin_Dialog, gameOver_->gameOver_Dialog}) {
    SCOPED_TRACE(dialog->name());
    std::vector<std::string> bound;
    for (GameObject* object : scene().allObjects()) {
      auto* button = object->getComponent<engine::Button>();
      const engine::Transform* t = &object->transform();
      while (t && t != &dialog->transform()) t = t->parent();
      // The walk up the parents ends at the dialog or at null; null means the object lies outside
      // this dialog.
      if (!button || !t) continue;
      for (const engine::BoundCall& call : button->onClick) {
        EXPECT_EQ(&call.target(), gameOver_);
        bound.push_back(call.operationName());
      }
    }
    // The vectors are compared in order, so a swapped, missing or doubled button binding fails
    // too.
    EXPECT_EQ(bound, expected);
  }
}

}  // namespace
