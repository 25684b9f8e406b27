// The game's scene list and its scenes as the game runs them: every scene builds (which checks
// every reference of every behaviour) and runs, the gameplay scenes hold and wire what the duel
// needs, and the duel screen's clips do their jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdvertEventListener.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "menus/LevelSelectionScript.h"
#include "menus/LoadingScript.h"
#include "menus/MainMenuScript.h"
#include "menus/SplashScreen.h"
#include "outcome/GameOverScript.h"
#include "scenes/duel/DuelScene.h"
#include "scenes/registry/SceneList.h"
#include "state/GameConstants.h"
#include "state/SceneOrder.h"
#include "state/SoundManagerScript.h"
#include "support/CaseName.h"
#include "support/GameSessionTest.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;

// Each duel scene holds seven player fighters and seven opponents, and the match controller's
// lists run parallel to them by index, so every size check below uses this one count.
constexpr int kSeven = 7;

using test::all;

// Throws instead of asserting, so it can be used inside an expression and hand back a reference.
// Zero matches fail just as two do, and inactive objects count too. The reference points into the
// scene and ends with it.
template <class T>
T& only(const engine::Scene& scene) {
  const std::vector<T*> found = all<T>(scene);
  if (found.size() != 1) throw std::runtime_error("expected one " + std::string(T::kTypeName));
  return *found.front();
}

// The game as the scenario runner runs it: the real scene list on a fresh store.
class GameRun : public test::GameSessionTest {
 protected:
  void SetUp() override { openGame(7); }

  void load(const std::string& name) { session_->engine().scenes().loadScene(name); }
};

// --- The list --------------------------------------------------------------------------------

TEST(SceneList, OpensOnTheSplashAndKeepsTheDuelsAtThreeToFive) {
  const auto list = scenes::gameScenes();
  ASSERT_GE(list.size(), 6u);
  EXPECT_EQ(list[0].name, "Splash");
  EXPECT_EQ(list[1].name, "MainMenu");
  EXPECT_EQ(list[2].name, "CarSelection");
  const auto rooms = scenes::duelRooms();
  ASSERT_EQ(rooms.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[scene_order::kFirstDuelScene + i].name, rooms[i].sceneName);
  EXPECT_EQ(list[scene_order::kFirstDuelScene].name, "GamePlay");

  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "scene names repeat";
}

// --- Every scene builds and runs ---------------------------------------------------------------

class EveryScene : public GameRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, BuildsAndRunsItsFirstSecond) {
  load(GetParam());
  // One second is short enough for the splash to still be showing: it hands over only after 1.5
  // seconds, so the name check below holds for it too.
  EXPECT_NO_THROW(run(1.0f));
  EXPECT_EQ(scene().name(), GetParam());
}

// Called when gtest registers the tests, before any fixture exists, so it reads the list without a
// session.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : scenes::gameScenes()) names.push_back(entry.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(List, EveryScene, ::testing::ValuesIn(sceneNames()), test::caseName);

// --- A builder that forgets a reference -------------------------------------------------------

// The first duel room as its builder makes it, then one reference taken out again.
engine::SceneBuild duelWithout(engine::Scene& scene, const std::function<void(engine::Scene&)>& forget) {
  // This is a coroutine that passes the inner build's progress on step by step. It holds forget by
  // reference across its suspensions, so the caller must keep that function alive; the fixture
  // passes the test parameter's own.
  engine::SceneBuild build = scenes::buildDuel(scene, scenes::duelRooms()[0]);
  while (!build.step()) co_yield build.progress();
  // Runs after the builder's last step but before this build reports itself finished, so the
  // scene's reference check sees the emptied field.
  forget(scene);
}

struct Forgotten {
  const char* name;
  std::function<void(engine::Scene&)> forget;
  const char* error;  // nullptr: the field may stay empty, the scene builds
};

class ForgottenReference : public GameRun, public ::testing::WithParamInterface<Forgotten> {
 protected:
  // The base set-up must come first, as it makes the session whose scene list is replaced here.
  // The damaged room keeps the name "GamePlay", which the expected messages begin with.
  void SetUp() override {
    GameRun::SetUp();
    session_->engine().scenes().setSceneList(
        {{"GamePlay", [](engine::Scene& s) { return duelWithout(s, GetParam().forget); }}});
  }
};

TEST_P(ForgottenReference, FailsTheBuildNamingTheFieldUnlessItIsOptional) {
  // For an optional field, building is not enough: the half second of frames shows that the
  // behaviours also run with it empty.
  if (!GetParam().error) {
    EXPECT_NO_THROW(load("GamePlay"));
    EXPECT_NO_THROW(run(0.5f));
    return;
  }
  try {
    load("GamePlay");
    // Reached only when the load did not throw. Without it, a build that overlooked the missing
    // reference would pass.
    ADD_FAILURE() << "built";
  } catch (const engine::SceneError& e) {
    EXPECT_STREQ(e.what(), GetParam().error);
  }
  // No scene was loaded before, so a failed build must leave none, not a half-built one.
  EXPECT_EQ(session_->engine().scene(), nullptr);
}

TEST_P(ForgottenReference, FailsABackgroundLoadTheSameWay) {
  session_->engine().scenes().loadSceneAsync("GamePlay");
  std::string error;
  // A background load advances with the frames, so its error comes out of frame() and not out of
  // the call that started it. The loop ends at an error or a finished scene, and 60 frames keep a
  // stuck load from hanging the test.
  for (int frame = 0; frame < 60 && error.empty() && !session_->engine().scene(); ++frame) {
    try {
      session_->frame();
    } catch (const engine::SceneError& e) {
      error = e.what();
    }
  }
  EXPECT_EQ(error, GetParam().error ? GetParam().error : "");
  // A scene must be there exactly when the field was optional; a load still unfinished after 60
  // frames fails here.
  EXPECT_EQ(session_->engine().scene() != nullptr, !GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Duel, ForgottenReference,
    ::testing::Values(
        Forgotten{"PlayerPower", [](engine::Scene& s) { all<PlayerScript>(s).back()->Power = nullptr; },
                  "SCENE GamePlay: PlayerScript.Power is not set"},
        // On an inactive object, as every fighter waits until chosen.
        Forgotten{"OpponentHealthText",
                  [](engine::Scene& s) { all<slap>(s).front()->currentHealth = nullptr; },
                  "SCENE GamePlay: slap.currentHealth is not set"},
        Forgotten{"OverlayBar", [](engine::Scene& s) { only<LoadingScript>(s).loadingfillbar = nullptr; },
                  "SCENE GamePlay: LoadingScript.loadingfillbar is not set"},
        // The advert listener has no match controller in the menus; the duel may leave it out too.
        Forgotten{"AdvertsController",
                  [](engine::Scene& s) { only<AdvertEventListener>(s)._GameController = nullptr; }, nullptr}),
    test::caseName);

// --- The road from the splash to a duel ---------------------------------------------------------

TEST_F(GameRun, SplashHandsOverToTheMainMenuByItself) {
  // boot() opens the game as a player would, and nothing is pressed afterwards: the handover must
  // fall between 1.5 and 2 seconds.
  session_->boot();
  run(1.5f);
  EXPECT_EQ(scene().name(), "Splash");
  run(0.5f);
  EXPECT_EQ(scene().name(), "MainMenu");
}

TEST_F(GameRun, TheMenusLeadToAGameplaySceneWithTheChosenCharacter) {
  load("MainMenu");
  run(0.1f);
  only<MainMenuScript>(scene()).PlayButton_OnClick();
  run(0.6f);
  only<LevelSelectionScript>(scene()).StartButton_OnClick();
  run(2.2f);
  ASSERT_EQ(scene().name(), "CarSelection");
  auto& selection = only<CarSelectionScript>(scene());
  selection.UnlockAllCars();
  for (int step = 0; step < 3; ++step) selection.NextCar();
  selection.LetsStart();
  EXPECT_TRUE(selection.loadingScript->loadingBg->activeSelf());
  run(1.5f);
  const auto& list = session_->engine().scenes().sceneList();
  const int position = session_->engine().scenes().indexOf(scene().name());
  EXPECT_GE(position, scene_order::kFirstDuelScene);
  EXPECT_LT(position, scene_order::kFirstDuelScene + scene_order::kDuelSceneCount) << list[position].name;
  EXPECT_EQ(GameConstants::carNo, 4);
  EXPECT_TRUE(only<GamePlay_Script>(scene()).Cars[3]->activeSelf());
}

// --- What a gameplay scene holds -------------------------------------------------------------

class DuelScene : public GameRun, public ::testing::WithParamInterface<int> {
 protected:
  // The parameter is an index into duelRooms(). No frame is run here, so the tests first see the
  // room as its builder left it, before a fighter is chosen.
  void SetUp() override {
    GameRun::SetUp();
    load(std::string(scenes::duelRooms()[GetParam()].sceneName));
  }
  GamePlay_Script& match() { return only<GamePlay_Script>(scene()); }
};

TEST_P(DuelScene, HoldsOneOfEachSceneBehaviour) {
  EXPECT_NO_THROW(only<GamePlay_Script>(scene()));
  EXPECT_NO_THROW(only<GameOverScript>(scene()));
  EXPECT_NO_THROW(only<SoundManagerScript>(scene()));
  EXPECT_NO_THROW(only<LoadingScript>(scene()));
  EXPECT_NO_THROW(only<AdvertEventListener>(scene()));
  // These counts include inactive objects, which at this point means all the fighters.
  EXPECT_EQ(all<PlayerScript>(scene()).size(), static_cast<std::size_t>(kSeven));
  EXPECT_EQ(all<slap>(scene()).size(), static_cast<std::size_t>(kSeven));
  EXPECT_EQ(only<AdvertEventListener>(scene())._GameController, &match());
  EXPECT_NE(scene().find("GamePlayScript"), nullptr);
}

TEST_P(DuelScene, WiresTheMatchController) {
  GamePlay_Script& m = match();
  for (const auto* list : {&m.Cars, &m.LevelsObject, &m.LevelSpawnPoints, &m.carSpecification}) {
    EXPECT_EQ(list->size(), static_cast<std::size_t>(kSeven));
    EXPECT_EQ(std::count(list->begin(), list->end(), nullptr), 0);
  }
  EXPECT_EQ(m.PLayerSprites.size(), static_cast<std::size_t>(kSeven));
  EXPECT_EQ(m.EnemySprites.size(), static_cast<std::size_t>(kSeven));
  EXPECT_EQ(std::count(m.PLayerSprites.begin(), m.PLayerSprites.end(), ""), 0);
  EXPECT_EQ(m.opponentTableHandPostion.size(), 2u);
  EXPECT_EQ(m.PlayerTableHandPostion.size(), 2u);
  // The sound manager's three, the swing's whoosh and the crowd's murmur and reactions.
  EXPECT_EQ(m.audioSource.size(), 6u);
  EXPECT_TRUE(m.HealthParicle && m.powerPaticle);
  EXPECT_NE(m.gamePlayAnimation->state("GPAnimation"), nullptr);
  EXPECT_NE(m.pauseDialog_UI->getComponent<engine::ClipPlayer>()->state("PauseAnimation"), nullptr);
  EXPECT_NE(m.EnemyIcon->getComponent<engine::Image>(), nullptr);
  EXPECT_NE(m.PlayerIcon->getComponent<engine::Image>(), nullptr);
}

TEST_P(DuelScene, FightersWaitInactiveUntilChosen) {
  // Must come before the run below, since the match controller picks its two fighters in the first
  // frames.
  for (GameObject* car : match().Cars) EXPECT_FALSE(car->activeSelf()) << car->name();
  for (GameObject* opponent : match().LevelsObject) EXPECT_FALSE(opponent->activeSelf()) << opponent->name();
  run(0.1f);
  const auto active = [](const std::vector<GameObject*>& list) {
    return std::count_if(list.begin(), list.end(), [](GameObject* o) { return o->activeSelf(); });
  };
  EXPECT_EQ(active(match().Cars), 1);
  EXPECT_EQ(active(match().LevelsObject), 1);
  // levelNo counts from 1 and the list from 0: level 1 is fought against LevelsObject[0].
  EXPECT_TRUE(match().LevelsObject[GameConstants::levelNo - 1]->activeSelf());
}

TEST_P(DuelScene, WiresEveryPlayerFighter) {
  for (GameObject* car : match().Cars) {
    SCOPED_TRACE(car->name());
    const auto& p = *car->getComponent<PlayerScript>();
    EXPECT_EQ(p.Gpscript, &match());
    EXPECT_EQ(p.GOscript, &only<GameOverScript>(scene()));
    EXPECT_TRUE(p.slapParticle);
    EXPECT_EQ(p.IKWeight, 1);
    EXPECT_NE(p.Slap->state("Cursor"), nullptr);
    // The clip player has to be the one on the cursor's own object, so that playing it moves that
    // cursor.
    EXPECT_EQ(p.AccuracyAnim, p.Accuracy->gameObject().getComponent<engine::ClipPlayer>());
    EXPECT_NE(p.accuracyValue->gameObject().getComponent<engine::ClipPlayer>(), nullptr);
    // The true takes in inactive children, needed because the fighters are still switched off.
    // Exactly one ragdoll and one script per fighter also shows that no fighter is nested in
    // another.
    EXPECT_EQ(car->getComponentsInChildren<RangdollController>(true).size(), 1u);
    EXPECT_EQ(car->getComponentsInChildren<PlayerScript>(true).size(), 1u);
    EXPECT_NE(car->getComponent<engine::Animator>(), nullptr);
  }
}

// Mirrors the player fighters' check from the other side, as both must point at the same match
// controller and game over script.
TEST_P(DuelScene, WiresEveryOpponentFighter) {
  for (GameObject* opponent : match().LevelsObject) {
    SCOPED_TRACE(opponent->name());
    const auto& s = *opponent->getComponent<slap>();
    EXPECT_EQ(s.GP_Script, &match());
    EXPECT_EQ(s.GOScript, &only<GameOverScript>(scene()));
    EXPECT_NE(s.currentHealth->gameObject().getComponent<engine::ClipPlayer>(), nullptr);
    EXPECT_TRUE(s.slapParticle);
    EXPECT_EQ(s.IKWeight, 1);
    EXPECT_EQ(opponent->getComponentsInChildren<RangdollController>(true).size(), 1u);
    EXPECT_EQ(opponent->getComponentsInChildren<slap>(true).size(), 1u);
    EXPECT_NE(opponent->getComponent<engine::Animator>(), nullptr);
  }
}

TEST_P(DuelScene, WiresTheGameOverFlowAndTheOverlay) {
  const auto& g = only<GameOverScript>(scene());
  EXPECT_EQ(g.gamePlay, &match());
  EXPECT_TRUE(g.winPaticle && g.gameCompletePartcle);
  for (GameObject* dialog : {g.gameOver_Dialog, g.gameWin_Dialog, g.revive_Dialog, g.rateUs_Dialog})
    EXPECT_FALSE(dialog->activeSelf()) << dialog->name();

  // Comparing addresses shows that the game over flow and the match share the one overlay, which
  // stays hidden until a load begins.
  const auto& overlay = only<LoadingScript>(scene());
  EXPECT_EQ(g.loadingScript, &overlay);
  EXPECT_EQ(match().loadingScript, &overlay);
  EXPECT_FALSE(overlay.loadingBg->activeSelf());
}

// Which of the opponent's damage rows an object matches: four by tag, two by name.
int damageRows(const GameObject& o) {
  int rows = 0;
  for (const char* tag : {"Enemy", "Enemy1", "Enemy2", "Enemy3"}) rows += o.compareTag(tag) ? 1 : 0;
  for (const char* name : {"Enemy4", "Enemy5"}) rows += o.name() == name ? 1 : 0;
  return rows;
}

TEST_P(DuelScene, EveryOpponentDealsDamageByItsTagOrName) {
  // In each row exactly one of the two is set, and that decides whether the tag or the name is
  // compared.
  struct Expected {
    const char* tag;   // nullptr: recognised by name
    const char* name;  // nullptr: recognised by tag
  };
  // Seven opponents share six damage rows: the first two both carry "Enemy", and the last two are
  // told apart by name alone.
  const Expected expected[kSeven] = {{"Enemy", nullptr},  {"Enemy", nullptr},  {"Enemy1", nullptr},
                                     {"Enemy2", nullptr}, {"Enemy3", nullptr}, {nullptr, "Enemy4"},
                                     {nullptr, "Enemy5"}};
  for (int i = 0; i < kSeven; ++i) {
    const GameObject& o = *match().LevelsObject[i];
    SCOPED_TRACE("opponent " + std::to_string(i + 1));
    if (expected[i].tag) {
      EXPECT_EQ(o.tag(), expected[i].tag);
    } else {
      EXPECT_EQ(o.name(), expected[i].name);
    }
    // The tag or name matching is not enough, because a second row could match too: an object
    // tagged "Enemy" and named "Enemy4" would give 2.
    EXPECT_EQ(damageRows(o), 1) << o.name() << " tagged " << o.tag();
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, DuelScene, ::testing::Values(0, 1, 2), [](const auto& param) {
  return std::string(scenes::duelRooms()[param.param].sceneName);
});

// --- The duel screen at work ---------------------------------------------------------------

class DuelScreen : public GameRun {
 protected:
  // The short run lets the match controller choose its fighters and fill in Plyrscript. If that
  // stays null, the fatal assertion keeps the test body from running.
  void SetUp() override {
    GameRun::SetUp();
    load("GamePlay");
    run(0.1f);
    player_ = match().Plyrscript;
    ASSERT_NE(player_, nullptr);
  }
  GamePlay_Script& match() { return only<GamePlay_Script>(scene()); }
  PlayerScript* player_ = nullptr;
};

TEST_F(DuelScreen, AccuracySweepPassesBothPoorLimitsAndTheGoodWindow) {
  auto& aim = *scene().find("AimControl")->getComponent<engine::PointerEvents>();
  // Never released, so the cursor goes on sweeping through all the frames measured.
  aim.press();
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  bool good = false;
  for (int frame = 0; frame < 120; ++frame) {
    session_->frame();
    const float x = player_->Accuracy->transform().localPosition().x;
    low = std::min(low, x);
    high = std::max(high, x);
    // Only positions at frame ends are seen, so the sweep must be slow enough for one to land
    // inside this window, 78 units wide: 0 counts as good, 32 does not.
    good = good || (x > -46 && x < 32);
  }
  EXPECT_LT(low, -136.0f);
  EXPECT_GT(high, 120.0f);
  EXPECT_TRUE(good);
}

TEST_F(DuelScreen, OneExchangeLowersBothHealthBars) {
  auto& aim = *scene().find("AimControl")->getComponent<engine::PointerEvents>();
  auto& opponent = *player_->Opponent->getComponent<slap>();
  // The names cross over on purpose: each script's CurrentHealth is that of the fighter it hits,
  // so the player's script holds the opponent's health and the other way round.
  const float opponentBefore = player_->CurrentHealth;
  const float playerBefore = opponent.CurrentHealth;
  aim.press();
  run(0.3f);
  aim.release();
  run(0.1f);
  // The player's slap must land within a tenth of a second of the release, and the controls go
  // away with it. The opponent's answer gets the six seconds below.
  EXPECT_LT(player_->CurrentHealth, opponentBefore);
  EXPECT_FALSE(player_->Controls->activeSelf());
  run(6.0f);
  EXPECT_LT(opponent.CurrentHealth, playerBefore);
  EXPECT_LT(player_->EnemyHealthUI->value(), opponentBefore);
}

TEST_F(DuelScreen, AccuracyCursorStandsStillUntilPressed) {
  const float before = player_->Accuracy->transform().localPosition().x;
  run(0.5f);
  // Compared exactly, since a cursor that nobody has pressed must not drift at all.
  EXPECT_EQ(player_->Accuracy->transform().localPosition().x, before);
}

TEST_F(DuelScreen, PowerMeterSwingsByItselfAndDrivesThePowerCursor) {
  // The meter runs from 0 to 1, so starting each extreme at the opposite end lets the first frame
  // replace it.
  float low = 1, high = 0;
  for (int frame = 0; frame < 120; ++frame) {
    session_->frame();
    low = std::min(low, player_->Power->value());
    high = std::max(high, player_->Power->value());
    // Checked every frame: the power cursor's clip is placed by the meter, so a value of 0.25 puts
    // it a quarter of the way through.
    EXPECT_FLOAT_EQ(player_->Slap->state("Cursor")->normalizedTime(), player_->Power->value());
  }
  EXPECT_LT(low, 0.4f);
  EXPECT_GT(high, 0.8f);
}

struct MessageCase {
  const char* name;
  GameObject* PlayerScript::*message;
};

class PowerMessage : public DuelScreen, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(PowerMessage, HidesItselfAboutASecondAfterShowing) {
  GameObject& message = *(player_->*GetParam().message);
  message.setActive(true);
  run(0.8f);
  EXPECT_TRUE(message.activeSelf());
  run(0.5f);
  EXPECT_FALSE(message.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Messages, PowerMessage,
                         ::testing::Values(MessageCase{"HitHarderUI", &PlayerScript::HitHarderUI},
                                           MessageCase{"NastyUI", &PlayerScript::NastyUI},
                                           MessageCase{"OuchUI", &PlayerScript::OuchUI},
                                           MessageCase{"MehUI", &PlayerScript::MehUI}),
                         test::caseName);

TEST_F(DuelScreen, PauseButtonOpensThePauseDialogAndResumeClosesIt) {
  auto& pause = *scene().find("PauseButton")->getComponent<engine::Button>();
  pause.click();
  EXPECT_TRUE(match().pauseDialog_UI->activeSelf());
  run(0.5f);
  scene().find("ResumeButton")->getComponent<engine::Button>()->click();
  // The dialog gets time to play itself out before the check, as it need not vanish on the click.
  run(0.6f);
  EXPECT_FALSE(match().pauseDialog_UI->activeSelf());
}

TEST_F(DuelScreen, ControlsLeaveTheScreenBackwardsAndReturnForwards) {
  engine::Transform& top = scene().find("TopBar")->transform();
  engine::ClipPlayer& clips = *match().gamePlayAnimation;
  engine::ClipState& state = *clips.state("GPAnimation");
  state.speed = -1;
  // Played backwards, the clip has to start from its end; from time 0 it would have nowhere to go.
  state.time = state.length();
  clips.play("GPAnimation");
  run(0.7f);
  EXPECT_GT(top.localPosition().y, 200.0f);
  // The backward run has brought the clip to its start, so only the speed changes. The bar must
  // then return to exactly 0, or repeated turns would shift it.
  state.speed = 1;
  clips.play("GPAnimation");
  run(0.7f);
  EXPECT_EQ(top.localPosition().y, 0.0f);
}

}  // namespace
