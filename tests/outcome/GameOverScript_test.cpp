// The game-over flow on a small duel scene: bookings in the store, the timed dialogs, the revive
// offer, the rate-us counter, and the buttons that leave through a tiny scene list.
#include "outcome/GameOverScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"
#include "platform/TempStore.h"
#include "stage/Countdown.h"
#include "state/GameConstants.h"
#include "state/LevelConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"
#include "support/CaseName.h"
#include "support/DuelTable.h"
#include "support/TestServices.h"

namespace {

// Waits are checked one frame to either side of their due time: a 0.5 s wait is looked at after
// 0.45 s and after 0.55 s, so a rounding error in the summed time cannot tip the result.
constexpr float kFrame = 0.05f;

// What a scene load saw of the old scene at each of its build steps (the old scene is still
// current while the new one builds).
struct LoadStep {
  std::string scene;
  double time;
  std::string progressText;
  bool gameStarted;
  float timeScale;
};

// Builds the duel scene afresh for each test and steps it by hand. Tests call GameOverScript
// directly, then read the outcome from the static flags, the store, the trace and the dialogs.
// Loads of the two other scenes leave their record in loadSteps_.
class GameOverScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game's flags are static, so what the previous test set would otherwise still hold here.
    GameConstants::ResetToLaunchValues();
    // A fixed seed makes the reward draws repeat from run to run; the test that expects to see
    // every entry relies on it.
    engine::Random::seed(7);

    engine_.scenes().setSceneList({{"Duel",
                                    [this](engine::Scene& s) -> engine::SceneBuild {
                                      // build also sets the fixture's pointers, so they are null
                                      // until the load below has run.
                                      build(s);
                                      co_return;
                                    }},
                                   {"MainMenu", recordingBuilder("MainMenu")},
                                   {"GamePlay", recordingBuilder("GamePlay")}});
    engine_.scenes().loadScene("Duel");
    step();
  }

  // The time scale is static as well: a test that stops early at 0.5 or 0 would slow or freeze the
  // tests after it.
  void TearDown() override { engine::Time::setTimeScale(1.0f); }

  // The shared table with the controller and one character asleep: their own steps belong to
  // other tests.
  void build(engine::Scene& s) {
    test::DuelTable table(s);
    sound_ = table.sounds;
    loading_ = table.loading;
    // A marker: a load that never writes its progress leaves this text standing, which the
    // main-menu case checks.
    loading_->progress->text = "--";
    gamePlay_ = table.match;
    gamePlay_->gameObject().setActive(false);
    engine::GameObject& fighter = s.createObject("Player");
    fighter.setActive(false);
    gamePlay_->Plyrscript = &table.addCharacter(fighter);
    table.finish();
    gameOver_ = table.gameOver;
    // Asleep: only the extra time starts it.
    engine::GameObject& timer = s.createObject("Timer");
    timer.setActive(false);
    timer_ = &timer.addComponent<Countdown>();
    timer_->gameOverScript = gameOver_;
    timer_->soundManager_Script = sound_;
    timer_->text = &s.createObject("TimerText", &timer).addComponent<engine::Text>();
    // Wired here to the sleeping countdown; the extra-time test sets it to null to stand for a
    // duel room.
    gameOver_->timer = timer_;
  }

  // Three build steps; the progress shown after the first two reads 25% and 75%.
  engine::SceneBuilder recordingBuilder(std::string name) {
    // The name is held by the lambda and not by the coroutine's own frame, so the scene list has
    // to keep the builder alive until the last step has run.
    return [this, name](engine::Scene&) -> engine::SceneBuild {
      // The fractions lie half a percent above the expected whole numbers, so 25.5 must read 25%
      // and 75.5 must read 75%: the rest is cut off, and a small float error cannot change the
      // text.
      for (float progress : {0.255f, 0.755f}) {
        // Recorded before the yield, so each step sees the text left by the one before: first the
        // starting text, then 25%, and 75% only in the record after the loop.
        recordLoadStep(name);
        co_yield progress;
      }
      recordLoadStep(name);
    };
  }

  void recordLoadStep(const std::string& name) {
    // loading_ belongs to the old scene, which is why it can still be read during the build but
    // not after the switch.
    loadSteps_.push_back({name, engine::Time::time(), loading_->progress->text, GameConstants::isGameStarted,
                          engine::Time::timeScale()});
  }

  void step() { engine_.step(kFrame); }
  void runFor(float seconds) {
    // Rounded, because 0.45 / 0.05 may come out just below 9 in floats and a plain cast would drop
    // a frame. The count is of frames, not of game time: at time scale 0.5, 5.5 s means 110 frames
    // but only 2.75 game seconds.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) step();
  }

  std::string currentScene() const { return engine_.scene()->name(); }
  bool traced(const std::string& line) const { return services_.trace().has(line); }
  void clearTrace() { services_.trace().clear(); }

  // The default of -1 tells a key that was never written from one stored as 0.
  int stored(std::string_view key, int missing = -1) const { return store_->getInt(key, missing); }
  float storedFloat(std::string_view key) const { return store_->getFloat(key, -1.0f); }

  // The clip that takes the duel's controls off the screen runs backwards from its end.
  bool controlsLeaving() const {
    const engine::ClipState& clip = *gamePlay_->gamePlayAnimation->state("GPAnimation");
    // Both conditions are needed: the speed alone could be left over from a clip that has since
    // stopped.
    return clip.speed == -1.0f && gamePlay_->gamePlayAnimation->isPlaying("GPAnimation");
  }

  // Declared first, so that it exists before the engine and is destroyed after it; store_ and
  // device_ point into it.
  test::TestServices services_;
  platform::PrefsStore* store_ = &services_.store();
  platform::HeadlessDevice& device_ = services_.device();
  engine::Engine engine_;
  std::vector<LoadStep> loadSteps_;

  // These point into the duel scene and are set by build. Once another scene has replaced it, a
  // test may only look at loadSteps_, the engine and the static state.
  SoundManagerScript* sound_ = nullptr;
  LoadingScript* loading_ = nullptr;
  GamePlay_Script* gamePlay_ = nullptr;
  GameOverScript* gameOver_ = nullptr;
  Countdown* timer_ = nullptr;
};

// ---- Win ----

TEST_F(GameOverScriptTest, WinPaysATableEntryPlusTheScoreIntoTheStoredCash) {
  store_->setInt(keys::cash, 300);
  gamePlay_->Plyrscript->score = 65;
  GameConstants::isGameStarted = true;

  gameOver_->LevelComplete();

  // currentCash holds the drawn reward plus the score, so taking off the score of 65 leaves the
  // table entry. The draw is random, hence the check that it is in the table rather than equal to
  // one number.
  const int award = gameOver_->currentCash - 65;
  EXPECT_NE(std::find(LevelConstants::levelReward.begin(), LevelConstants::levelReward.end(), award),
            LevelConstants::levelReward.end())
      << award;
  EXPECT_EQ(gameOver_->missionReward_TextWin->text, std::to_string(gameOver_->currentCash));
  // The stored cash grows by the whole amount: a reward of r gives r + 65 on the dialog and 365 +
  // r in the store.
  EXPECT_EQ(stored(keys::cash), 300 + gameOver_->currentCash);
  EXPECT_EQ(gameOver_->TotalMissionReward_TextWin->text, std::to_string(300 + gameOver_->currentCash));
  EXPECT_TRUE(GameConstants::isGameOver);
  EXPECT_FALSE(GameConstants::isGameStarted);
  EXPECT_TRUE(GameConstants::levelComplete);
  EXPECT_EQ(stored(keys::xplevel), 0);  // "currentXp" is never written
}

TEST_F(GameOverScriptTest, WinsDrawEveryRewardEntryWhateverTheLevel) {
  std::set<int> drawn;
  for (int win = 0; win < 300; ++win) {
    // Set again before each win, because LevelComplete raises levelNo itself; the values run from
    // 1 to 7 over and over.
    GameConstants::levelNo = 1 + win % 7;
    gameOver_->LevelComplete();
    drawn.insert(gameOver_->currentCash);  // the score is 0
  }
  // Comparing sets works both ways: an entry never drawn fails, and so does an amount that is not
  // in the table.
  EXPECT_EQ(drawn, std::set<int>(LevelConstants::levelReward.begin(), LevelConstants::levelReward.end()));
}

TEST_F(GameOverScriptTest, EachWinGrowsTheOpponentsAndALossDoesNot) {
  gameOver_->LevelComplete();
  gameOver_->LevelComplete();
  EXPECT_EQ(storedFloat(keys::opponentHealth), 60.0f);
  EXPECT_EQ(storedFloat(keys::opponentHandPower), 40.0f);

  // The loss comes after two wins so that both keys already hold values it could change.
  gameOver_->LevelFailed();
  EXPECT_EQ(storedFloat(keys::opponentHealth), 60.0f);
  EXPECT_EQ(storedFloat(keys::opponentHandPower), 40.0f);
}

TEST_F(GameOverScriptTest, WinRaisesTheLevelAndUnlocksItButNeverLowersTheUnlock) {
  struct Case {
    int levelNo;
    int storedUnlock;  // -1: missing
    int expectedUnlock;
  };
  // A win at level n offers n + 1 as the unlock, and the larger value stays. Level 4 with 4 stored
  // gives 5; level 2 with 5 stored offers 3 and keeps 5; level 3 with 4 stored offers 4 and
  // changes nothing.
  const Case cases[] = {{1, -1, 2}, {4, 4, 5}, {7, 3, 8}, {2, 5, 5}, {3, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "levelNo " << c.levelNo << ", unlock " << c.storedUnlock);
    // The order of these locals matters. They are destroyed in reverse, so the former services
    // come back first, then the store closes, and its folder goes last.
    platform::TempStore folder;
    auto fresh = platform::PrefsStore::open(folder.file());
    // A copy of the current services with only the store swapped, so sound, adverts and trace keep
    // working. store_ still points to the fixture's own store, so this test reads through fresh.
    platform::Services withFresh = platform::services();
    withFresh.store = fresh.get();
    const platform::ServicesScope freshStore(withFresh);
    // For -1 nothing is written, which tests a missing key and not a stored -1.
    if (c.storedUnlock >= 0) fresh->setInt(keys::unlocklevel, c.storedUnlock);
    GameConstants::levelNo = c.levelNo;

    gameOver_->LevelComplete();

    EXPECT_EQ(GameConstants::levelNo, c.levelNo + 1);
    EXPECT_EQ(fresh->getInt(keys::unlocklevel), c.expectedUnlock);
  }
}

TEST_F(GameOverScriptTest, WinDialogFollowsFourAndAHalfSecondsAfterTheKnockOut) {
  // One call starts the whole timeline: controls leave at 0.5 s, effects appear at 3.5 s and the
  // dialog opens at 4.5 s. The waits below add up, so changing one shifts all later checks.
  gameOver_->LevelComplete();

  runFor(0.45f);
  EXPECT_FALSE(controlsLeaving());
  // Now 0.55 s in, one frame past the half second.
  runFor(0.1f);
  EXPECT_TRUE(controlsLeaving());

  runFor(2.9f);  // 3.45 s
  EXPECT_EQ(engine_.scene()->find("WinParticle"), nullptr);
  runFor(0.1f);
  EXPECT_NE(engine_.scene()->find("WinParticle"), nullptr);
  EXPECT_NE(engine_.scene()->find("CompleteParticle"), nullptr);

  runFor(0.9f);  // 4.45 s
  EXPECT_FALSE(gameOver_->gameWin_Dialog->activeSelf());
  EXPECT_FALSE(traced("sound: levelComplete"));
  runFor(0.1f);
  EXPECT_TRUE(gameOver_->gameWin_Dialog->activeSelf());
  EXPECT_FALSE(gameOver_->gamePlay_UI->activeSelf());
  EXPECT_TRUE(traced("sound: levelComplete"));
  EXPECT_TRUE(traced("ad: Show_interstitial interstitial_GO"));

  // This reaches 8.65 s. The win effect appeared at about 3.5 s and so ends at about 8.5 s.
  runFor(4.1f);  // the win effect lives 5 s, the completion effect stays
  EXPECT_EQ(engine_.scene()->find("WinParticle"), nullptr);
  EXPECT_NE(engine_.scene()->find("CompleteParticle"), nullptr);
}

// ---- Rate-us prompt ----

TEST_F(GameOverScriptTest, RateUsPromptComesAtTheThirdWinAndTwoSecondsLater) {
  // The counter is logged before it is raised: a missing key reads as 0 and becomes 1, then 1
  // becomes 2. The third win finds 2 and prompts instead of counting.
  gameOver_->LevelComplete();
  EXPECT_EQ(stored(keys::rateus), 1);
  EXPECT_TRUE(traced("log: rate: 0"));
  gameOver_->LevelComplete();
  EXPECT_EQ(stored(keys::rateus), 2);
  EXPECT_TRUE(traced("log: rate: 1"));
  // Longer than the prompt's two-second wait, so a prompt wrongly started by either of the first
  // two wins would be visible by now.
  runFor(3.0f);
  EXPECT_FALSE(gameOver_->rateUs_Dialog->activeSelf());

  gameOver_->LevelComplete();
  EXPECT_TRUE(traced("log: Rate us Dailog Show"));
  // The prompt leaves the counter at 2; only the answer moves it, to 3 for yes or back to 1 for
  // no.
  EXPECT_EQ(stored(keys::rateus), 2);
  runFor(1.95f);
  EXPECT_FALSE(gameOver_->rateUs_Dialog->activeSelf());
  runFor(0.1f);
  EXPECT_TRUE(gameOver_->rateUs_Dialog->activeSelf());
}

TEST_F(GameOverScriptTest, RateUsYesOpensTheStoreAndThePromptNeverComesBack) {
  // Starting at 2 makes the very next win the one that prompts.
  store_->setInt(keys::rateus, 2);
  gameOver_->LevelComplete();
  runFor(2.0f);

  gameOver_->RateUs_Yes();

  EXPECT_TRUE(traced("sound: buttonClick"));
  ASSERT_EQ(device_.openedUrls().size(), 1u);
  EXPECT_EQ(device_.openedUrls()[0], std::string("market://details?id=") + platform::applicationPackageId());
  EXPECT_FALSE(gameOver_->rateUs_Dialog->activeSelf());
  // A counter of 3 is past the value that prompts, which is what silences the prompt for good.
  EXPECT_EQ(stored(keys::rateus), 3);

  // The first prompt's line is still in the trace and would fail the check after the loop.
  clearTrace();
  for (int win = 0; win < 6; ++win) gameOver_->LevelComplete();
  EXPECT_FALSE(traced("log: Rate us Dailog Show"));
}

TEST_F(GameOverScriptTest, RateUsNoBringsThePromptBackTwoWinsLater) {
  store_->setInt(keys::rateus, 2);
  gameOver_->LevelComplete();
  runFor(2.0f);

  gameOver_->RateUs_No();

  EXPECT_FALSE(gameOver_->rateUs_Dialog->activeSelf());
  // From 1, the next win only counts up to 2 and the one after that finds 2 and prompts.
  EXPECT_EQ(stored(keys::rateus), 1);
  EXPECT_TRUE(device_.openedUrls().empty());
  clearTrace();
  gameOver_->LevelComplete();
  EXPECT_FALSE(traced("log: Rate us Dailog Show"));
  gameOver_->LevelComplete();
  EXPECT_TRUE(traced("log: Rate us Dailog Show"));
}

// ---- Loss and revive ----

TEST_F(GameOverScriptTest, LossPaysTheScoreOnlyAndShowsTheLoseDialogAfterThreeAndAHalfSeconds) {
  store_->setInt(keys::cash, 300);
  store_->setInt(keys::unlocklevel, 3);
  gamePlay_->Plyrscript->score = 35;
  GameConstants::levelNo = 3;
  GameConstants::isGameStarted = true;

  gameOver_->LevelFailed();

  // No table entry is added on a loss: the score of 35 is the whole pay, so 300 becomes 335.
  EXPECT_EQ(gameOver_->currentCash, 35);
  EXPECT_EQ(gameOver_->missionReward_TextLose->text, "35");
  EXPECT_EQ(gameOver_->TotalMissionReward_TextLose->text, "335");
  EXPECT_EQ(stored(keys::cash), 335);
  EXPECT_TRUE(GameConstants::isGameOver);
  EXPECT_TRUE(GameConstants::levelFailed);
  EXPECT_FALSE(GameConstants::isGameStarted);
  EXPECT_FALSE(GameConstants::levelComplete);
  EXPECT_EQ(GameConstants::levelNo, 3);
  EXPECT_EQ(stored(keys::unlocklevel), 3);
  // Still missing, like the opponent's health below: a loss does not write these keys at all,
  // which is more than leaving their values unchanged.
  EXPECT_EQ(stored(keys::rateus), -1);
  EXPECT_EQ(storedFloat(keys::opponentHealth), -1.0f);

  runFor(0.45f);
  EXPECT_FALSE(controlsLeaving());
  runFor(0.1f);
  EXPECT_TRUE(controlsLeaving());
  // The loss has no effects to show first, so its dialog is due at 3.5 s, a second before a win's.
  runFor(2.9f);  // 3.45 s
  EXPECT_FALSE(gameOver_->gameOver_Dialog->activeSelf());
  EXPECT_FALSE(traced("sound: levelFailed"));
  runFor(0.1f);
  EXPECT_TRUE(gameOver_->gameOver_Dialog->activeSelf());
  EXPECT_FALSE(gameOver_->gamePlay_UI->activeSelf());
  EXPECT_TRUE(traced("sound: levelFailed"));
  EXPECT_TRUE(traced("ad: Show_interstitial interstitial_GO"));
}

// The stage's pendulum fails the level on every hit: each failure sets the flags and shows the
// lose dialog again, but the score reaches the stored cash once.
TEST_F(GameOverScriptTest, ARepeatedFailurePaysTheScoreOnce) {
  store_->setInt(keys::cash, 300);
  gamePlay_->Plyrscript->score = 35;
  gameOver_->LevelFailed();
  runFor(4.0f);
  // The dialog and the flag are put back by hand, so that the checks below can only be met by the
  // second failure.
  gameOver_->gameOver_Dialog->setActive(false);
  GameConstants::levelFailed = false;
  clearTrace();

  gameOver_->LevelFailed();

  EXPECT_EQ(stored(keys::cash), 335);
  // 370 would be 335 plus the score of 35 booked again. The trace also catches a value that was
  // written and then corrected.
  EXPECT_FALSE(traced("pref: cash=370"));
  EXPECT_EQ(gameOver_->missionReward_TextLose->text, "35");
  EXPECT_EQ(gameOver_->TotalMissionReward_TextLose->text, "335");
  EXPECT_TRUE(GameConstants::levelFailed);
  EXPECT_TRUE(GameConstants::isGameOver);
  // The second failure runs its own full wait of 3.5 s, counted from its own call.
  runFor(3.55f);
  EXPECT_TRUE(gameOver_->gameOver_Dialog->activeSelf());
  EXPECT_TRUE(traced("sound: levelFailed"));
}

TEST_F(GameOverScriptTest, ReviveIsOfferedOnlyWithAVideoReadyWhileTheDuelRuns) {
  struct Case {
    bool videoReady;
    bool duelRunning;
    bool offered;
  };
  const Case cases[] = {
      {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "video " << c.videoReady << ", running " << c.duelRunning);
    // Clears the outcome flags the previous case set, as a refused offer leaves levelFailed and
    // isGameOver true.
    GameConstants::ResetToLaunchValues();
    gameOver_->revive_Dialog->setActive(false);
    // Without the stop, the clip started by the first case would make controlsLeaving true in the
    // later ones.
    gamePlay_->gamePlayAnimation->stop();
    gamePlay_->rewardedVideoLoaded = c.videoReady;
    GameConstants::isGameStarted = c.duelRunning;

    gameOver_->FailChecker();

    EXPECT_EQ(gameOver_->revive_Dialog->activeSelf(), c.offered);
    // Offer and failure exclude each other: while the offer stands the level has not failed yet,
    // though the duel is already halted.
    EXPECT_EQ(GameConstants::levelFailed, !c.offered);
    EXPECT_EQ(GameConstants::isGameOver, !c.offered);
    EXPECT_FALSE(GameConstants::isGameStarted);
    // An offer sends the controls away at once. A failure does so only after 0.5 s, and no frame
    // runs here, so it reads false.
    EXPECT_EQ(controlsLeaving(), c.offered);
  }
}

TEST_F(GameOverScriptTest, AcceptedReviveShowsTheVideoAndBooksNothing) {
  store_->setInt(keys::cash, 50);
  gamePlay_->rewardedVideoLoaded = true;
  GameConstants::isGameStarted = true;
  gameOver_->FailChecker();

  gameOver_->Revive_Yes();

  EXPECT_TRUE(traced("sound: buttonClick"));
  EXPECT_TRUE(traced("ad: Show_RewardedVideo"));
  EXPECT_FALSE(gameOver_->revive_Dialog->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(GameConstants::levelFailed);
  EXPECT_FALSE(GameConstants::isGameStarted);  // until the listener's revive
  // Well past the 3.5 s of a loss, so a failure still pending behind the offer would have shown
  // its dialog and booked the score.
  runFor(5.0f);
  EXPECT_FALSE(gameOver_->gameOver_Dialog->activeSelf());
  EXPECT_EQ(stored(keys::cash), 50);
}

TEST_F(GameOverScriptTest, RefusedReviveIsALossTitledTimesUp) {
  gamePlay_->rewardedVideoLoaded = true;
  GameConstants::isGameStarted = true;
  gameOver_->FailChecker();

  gameOver_->Revive_No();
  // Called by hand, since no frame has run yet and the title is wanted right after the refusal.
  gameOver_->ChangeTitle();

  EXPECT_TRUE(traced("sound: buttonClick"));
  EXPECT_FALSE(gameOver_->revive_Dialog->activeSelf());
  // The refusal sets timeup on top of levelFailed, and the title for timeup wins over the one for
  // a plain failure.
  EXPECT_TRUE(GameConstants::timeup);
  EXPECT_TRUE(GameConstants::levelFailed);
  EXPECT_TRUE(GameConstants::isGameOver);
  EXPECT_EQ(gameOver_->gameOverText->text, "Times Up");
  runFor(3.55f);
  EXPECT_TRUE(gameOver_->gameOver_Dialog->activeSelf());
}

TEST_F(GameOverScriptTest, TitleFollowsTheLastOutcomeFlagSet) {
  struct Case {
    bool complete, failed, timeup;
    const char* title;
    const char* logLine;
  };
  // When timeup is set along with another flag, its title wins. The log line follows levelComplete
  // alone, so it says True in the last case although the title reads "Times Up".
  const Case cases[] = {
      {false, false, false, "as set", "log: Change Title : False"},
      {true, false, false, "Level Complete", "log: Change Title : True"},
      {false, true, false, "Level Fail", "log: Change Title : False"},
      {false, true, true, "Times Up", "log: Change Title : False"},
      {true, false, true, "Times Up", "log: Change Title : True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A marker that shows whether the title was written at all: with no flag set it has to
    // survive.
    gameOver_->gameOverText->text = "as set";
    GameConstants::levelComplete = c.complete;
    GameConstants::levelFailed = c.failed;
    GameConstants::timeup = c.timeup;
    // Several cases share a log line, so one left from an earlier case would satisfy the check.
    clearTrace();

    gameOver_->ChangeTitle();

    EXPECT_EQ(gameOver_->gameOverText->text, c.title);
    EXPECT_TRUE(traced(c.logLine));
  }
}

// ---- Leaving the game-over screen ----

struct LeaveCase {
  const char* name;
  const char* button;  // the operation, called by name as the dialog's button does
  bool afterWin;
  const char* target;
  bool progressShown;
  bool restoresTimeScaleAtOnce;  // restart restores it only after its wait
  int levelNoAfter;              // from opponent 4, which a win raises to 5
  bool goingToLevelSelection;
};

class GameOverLeaveTest : public GameOverScriptTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameOverLeaveTest, ButtonResetsShowsTheOverlayAndLoadsTwoSecondsLater) {
  const LeaveCase& c = GetParam();
  GameConstants::levelNo = 4;
  GameConstants::carNo = 3;
  if (c.afterWin)
    gameOver_->LevelComplete();
  else
    gameOver_->LevelFailed();
  // Lets the win or loss sequence finish first, so that its sounds and dialogs do not mix with
  // what the button does.
  runFor(5.0f);
  engine::Time::setTimeScale(0.5f);  // the next and main-menu buttons restore it at once
  clearTrace();
  const double pressedAt = engine::Time::time();

  // Resolved by name like the scene's own bindings, so renaming an operation without its
  // registration fails here.
  engine::BoundCall(*gameOver_, c.button)();

  EXPECT_TRUE(traced("sound: buttonClick"));
  EXPECT_EQ(engine::Time::timeScale(), c.restoresTimeScaleAtOnce ? 1.0f : 0.5f);
  EXPECT_TRUE(loading_->isLoadingStart);
  EXPECT_TRUE(loading_->loadingBg->activeSelf());
  EXPECT_EQ(GameConstants::levelNo, c.levelNoAfter);
  EXPECT_EQ(GameConstants::goingToLevelSelection, c.goingToLevelSelection);
  EXPECT_FALSE(GameConstants::isGameOver);
  EXPECT_FALSE(GameConstants::levelComplete);
  EXPECT_FALSE(GameConstants::levelFailed);

  // 110 frames at half speed are 2.75 game seconds, enough for restart's wait of two; the other
  // buttons run at full speed and are done sooner.
  runFor(5.5f);  // restart's wait runs at half speed
  ASSERT_EQ(currentScene(), c.target);
  // Exactly one load: a second one would add its own steps to the record.
  ASSERT_EQ(loadSteps_.size(), 3u);
  // Measured in game time, so the same two seconds hold for restart at half speed. The tolerance
  // of 0.075 s allows for the frame on which the wait ends.
  EXPECT_NEAR(loadSteps_[0].time - pressedAt, 2.0, 1.5 * kFrame);  // game seconds
  for (const LoadStep& s : loadSteps_) EXPECT_EQ(s.scene, c.target);
  const std::vector<std::string> shown = {loadSteps_[0].progressText, loadSteps_[1].progressText,
                                          loadSteps_[2].progressText};
  if (c.progressShown)
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "25%", "75%"}));
  else
    EXPECT_EQ(shown, (std::vector<std::string>{"--", "--", "--"}));
  // By the first build step the scale is back to 1 for restart too, so the new scene never starts
  // slowed down.
  EXPECT_EQ(loadSteps_[0].timeScale, 1.0f);
}

// A win takes opponent 4 to 5: next keeps 5, while restart goes back to 4 to replay the same duel.
// After a loss both stay at 4, and the main menu sets 0.
const LeaveCase kLeaveCases[] = {
    {"NextAfterWin", "NextButton_OnClick", true, "GamePlay", true, true, 5, true},
    {"NextAfterLoss", "NextButton_OnClick", false, "GamePlay", true, true, 4, true},
    {"RestartAfterWin", "RestartButton_OnClick", true, "GamePlay", true, false, 4, false},
    {"RestartAfterLoss", "RestartButton_OnClick", false, "GamePlay", true, false, 4, false},
    {"MainMenu", "MainMenuButton_OnClick", true, "MainMenu", false, true, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Buttons, GameOverLeaveTest, ::testing::ValuesIn(kLeaveCases), test::caseName);

TEST_F(GameOverScriptTest, NextStartsTheDuelJustBeforeItsLoad) {
  gameOver_->LevelComplete();
  gameOver_->NextButton_OnClick();
  // One frame before the two-second wait ends: the flag must still be down, or the old scene would
  // count as a running duel.
  runFor(1.95f);
  EXPECT_FALSE(GameConstants::isGameStarted);
  runFor(2.0f);
  ASSERT_FALSE(loadSteps_.empty());
  // Read from the first build step, so the flag was raised before the new scene began to build.
  EXPECT_TRUE(loadSteps_[0].gameStarted);
  EXPECT_TRUE(traced("log: clicked"));
}

TEST_F(GameOverScriptTest, MainMenuResetsTheFlowAndQueuesTheMenuAdverts) {
  // Different from the expected 1, so the check below proves a reset and not a value that was
  // already there.
  GameConstants::carNo = 5;
  gameOver_->LevelFailed();

  gameOver_->MainMenuButton_OnClick();

  EXPECT_EQ(GameConstants::levelNo, 0);
  EXPECT_EQ(GameConstants::carNo, 1);
  EXPECT_TRUE(traced("ad: ShowBanner"));
  EXPECT_TRUE(traced("ad: Load_Interstitial interstitial_MM"));
  runFor(1.95f);
  // The adverts are queued at the press, while the load itself has not begun after 1.95 s.
  EXPECT_TRUE(loadSteps_.empty());
}

TEST_F(GameOverScriptTest, RestartStillLeavesWhileTheStuntHasFrozenTheClock) {
  gameOver_->LevelFailed();
  engine::Time::setTimeScale(0.0f);

  gameOver_->RestartButton_OnClick();
  // A wait that only counted scaled time would never end at scale 0, so arriving within these 60
  // frames shows that restart does not depend on a moving clock.
  runFor(3.0f);

  EXPECT_EQ(currentScene(), "GamePlay");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---- Driving stage ----

// A duel room carries no countdown: the extra time does all but restart one.
TEST_F(GameOverScriptTest, MoreTimeRestartsTheCountdownFromSixtySecondsWhenThereIsOne) {
  for (const bool countdown : {true, false}) {
    SCOPED_TRACE(countdown ? "stage" : "duel room");
    // The first pass leaves all of this switched on, so it is put back before the second.
    GameConstants::isGameStarted = false;
    gameOver_->TimeUp1->setActive(false);
    gameOver_->rcc_UI->setActive(false);
    timer_->timeLeft = 5.0f;
    timer_->stop = true;
    // Null stands for the duel room; GetMoreTime must then skip the countdown and still do the
    // rest.
    gameOver_->timer = countdown ? timer_ : nullptr;
    engine::Time::setTimeScale(0.0f);

    gameOver_->GetMoreTime();

    EXPECT_TRUE(gameOver_->TimeUp1->activeSelf());
    EXPECT_TRUE(gameOver_->rcc_UI->activeSelf());
    // Without the link timer_ keeps its 5 s and stays stopped, which shows that the script did not
    // reach it some other way.
    EXPECT_EQ(timer_->timeLeft, countdown ? 60.0f : 5.0f);
    EXPECT_EQ(timer_->stop, !countdown);
    EXPECT_TRUE(GameConstants::isGameStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    gameOver_->ReviveOK();
    EXPECT_FALSE(gameOver_->TimeUp1->activeSelf());
  }
}

TEST_F(GameOverScriptTest, EachStageAwardIsPaidOncePerRun) {
  struct Case {
    int characterId;
    int paid;
  };
  // Only ids 1 to 3 carry an award; 0, 4 and -1 check both sides of that range and must neither
  // pay nor open the dialog.
  const Case cases[] = {{0, 0}, {1, 200}, {2, 300}, {3, 400}, {4, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.characterId);
    // Set back for each case, so every sum starts from 1000 and id 3 gives 1400.
    store_->setInt(keys::cash, 1000);
    gameOver_->gameWin_Dialog->setActive(false);

    gameOver_->lvlCmplete(c.characterId);
    EXPECT_EQ(stored(keys::cash), 1000 + c.paid);
    EXPECT_EQ(gameOver_->gameWin_Dialog->activeSelf(), c.paid > 0);

    // Closed again, so that a dialog opened by the second call could be told from the one the
    // first call opened.
    gameOver_->gameWin_Dialog->setActive(false);
    gameOver_->lvlCmplete(c.characterId);
    EXPECT_EQ(stored(keys::cash), 1000 + c.paid);
    EXPECT_FALSE(gameOver_->gameWin_Dialog->activeSelf());
  }
  GameConstants::ResetAllStatic();
  GameConstants::ResetAllStatic2();
  // Id 2 was paid in the loop, and the last case left the cash at 1000, so any second payment
  // would show as 1300.
  gameOver_->lvlCmplete(2);
  EXPECT_EQ(stored(keys::cash), 1000);  // the resets leave the flags set
}

}  // namespace
