// The match controller in a small duel scene: set-up, upgrades, the pause dialog, the buttons
// that leave the duel, the revive and the driving stage's handlers. The fighters are present but
// switched off, so only the controller acts on their fields.
#include "duel/GamePlay_Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "platform/PrefsStore.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"
#include "support/DuelTable.h"
#include "support/TestServices.h"

namespace {

using engine::GameObject;
using G = GamePlay_Script;

// Length of both line-ups. Fighters are numbered from 1, so the valid numbers run 1 to 7 and the
// list indices 0 to 6. The expected draw set and the "it has 7" error texts rely on this value.
constexpr int kFighters = 7;
constexpr float kFrame = 1.0f / 60.0f;

// The clips live at namespace scope because build() hands out their addresses, so they have to
// outlast every scene that is built.
const engine::AudioClip kMusic{"duelMusic", 60.0f};
const engine::AudioClip kClick{"click"};
const engine::AudioClip kPower{"power"};

// States by name only; `defaultState` first.
std::shared_ptr<engine::AnimatorController> controller(std::vector<std::string> states) {
  auto made = std::make_shared<engine::AnimatorController>();
  made->name = "Fighter";
  // Copied before the loop below moves the names out of the vector. Taken afterwards, it would
  // read a moved-from string. The list must not be empty, as front() on an empty vector is
  // undefined.
  made->defaultState = states.front();
  for (std::string& name : states) {
    engine::AnimatorState state;
    state.name = std::move(name);
    made->states.push_back(std::move(state));
  }
  return made;
}

class DuelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bindings test at the end looks the controller up in this registry by type, operation and
    // field name.
    engine::TypeRegistry::instance().add<G>();
    // The game-flow values are static and would carry over from the previous test. Tests therefore
    // set carNo and the flags after this point and before they load the duel.
    GameConstants::ResetToLaunchValues();
    // A fixed seed makes the opponent draw the same on every run of a test.
    engine::Random::seed(11);
    // The duel's builder captures the fixture, so each load calls build() again and renews the
    // fixture's pointers. The other two scenes are bare targets for the buttons that leave the
    // duel.
    engine_.scenes().setSceneList({{"Duel",
                                    [this](engine::Scene& s) -> engine::SceneBuild {
                                      build(s);
                                      co_return;
                                    }},
                                   {"GamePlay", emptyScene},
                                   {"MainMenu", emptyScene}});
  }

  // Runs before any fixture member is destroyed, so the scene's objects go while the services and
  // the engine still exist.
  void TearDown() override { engine_.scenes().clear(); }

  static engine::SceneBuild emptyScene(engine::Scene& s) {
    s.createObject("Empty");
    co_return;
  }

  // Loads the duel and runs its first frame (the start step); later tests read the trace fresh.
  void startDuel() {
    // Loading wakes the controller, which draws levelNo. The step after it runs start, which sets
    // Plyrscript. Plyr() is therefore usable only after both, and the lines below depend on that
    // order.
    engine_.scenes().loadScene("Duel");
    engine_.step(kFrame);
    // The fighters are switched off, so the fixture links the pair by hand. levelNo counts from 1:
    // a draw of 4 picks opponents_[3].
    Plyr().Opponent = opponents_[GameConstants::levelNo - 1];
    Plyr().opponentScrip = opponents_[GameConstants::levelNo - 1]->getComponent<slap>();
    // Drops what loading and start have traced, such as the advert lines, so a test can compare
    // the whole trace with what its own actions caused.
    trace().clear();
  }

  void run(float seconds) {
    // Steps whole frames until the summed time reaches the target, so it may overshoot by part of
    // a frame. run(kFrame) is exactly one step. Checks around a delay keep a margin of several
    // frames for this reason.
    for (float t = 0.0f; t < seconds; t += kFrame) engine_.step(kFrame);
  }

  PlayerScript& Plyr() const { return *controller_->Plyrscript; }
  // Each fighter's script keeps the health of the other side: the CurrentHealth in this object is
  // the player's own health and drives the player's bar. The upgrade and revive tests read it that
  // way.
  slap& opponent() const { return *Plyr().opponentScrip; }

  test::TraceRecorder& trace() { return services_.trace(); }
  std::vector<std::string> traced(std::string_view kind) { return trace().textsOf(kind); }
  // Everything but the store writes, in order.
  std::vector<std::string> events() {
    std::vector<std::string> found;
    for (const std::string& line : trace().lines()) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test. Lines that merely contain the text further on are kept.
      if (line.rfind("pref: ", 0) != 0) found.push_back(line);
    }
    return found;
  }

  // The shared table with seven characters and seven opponents, all asleep with their fighters
  // switched off, so only the controller acts on their fields; the game-over flow is off too.
  void build(engine::Scene& s) {
    // A test may load the duel several times. Without this the pointers of the earlier scene would
    // stay in front, and opponents_[levelNo - 1] would pick an object of a scene that has been
    // replaced.
    opponents_.clear();
    test::DuelTable table(s);
    G& g = *table.match;
    controller_ = &g;
    overlay_ = table.loading;
    mainSource_ = table.music;
    mainSource_->clip = &kMusic;
    table.sounds->buttonClick_Clip = &kClick;
    table.sounds->powerSound = &kPower;
    g.audioSource.push_back(&s.createObject("Crowd").addComponent<engine::AudioSource>());
    g.audioSource.push_back(&s.createObject("Wind").addComponent<engine::AudioSource>());
    // The starting state is chosen by the test, so it can be the opposite of what start should
    // produce.
    for (engine::AudioSource* source : g.audioSource) source->setMute(mutedInScene_);
    table.gameOver->setEnabled(false);
    buildFighters(s, table);
    table.finish();
    // Makes 22 cars, with Car_A at index 0 and Car_V at index 21. Car_U at index 20 is the last
    // one SelectCar looks at, so Car_V is there to be missed.
    for (char c = 'A'; c <= 'V'; ++c) g.carSpecification.push_back(&s.createObject(std::string("Car_") + c));
    accuracy_ = table.accuracy;
    accuracyAnim_ = table.accuracySweep;
    accuracyUi_ = table.accuracyUi;
    controls_ = table.controls;
    power_ = table.power;
    slapClip_ = table.powerCursor;
    accuracyValue_ = table.accuracyValue;
    healthBar_ = table.playerHealth;
    healthText_ = table.playerHealthText;
    // Runs after the lists are complete, so removing one entry leaves exactly six of seven.
    if (spoil_) spoil_(s, g);
  }

  void buildFighters(engine::Scene& s, test::DuelTable& table) {
    for (int i = 0; i < kFighters; ++i) {
      const std::string n = std::to_string(i + 1);
      GameObject& car = s.createObject("Character" + n);
      // Everyone starts inactive, so an active object after start must have been activated by the
      // controller.
      car.setActive(false);
      // The default state is Entry and not Idle, so the revive test's check for Idle needs a real
      // change of state.
      car.addComponent<engine::Animator>().setController(controller({"Entry", "Idle"}));
      // The revive must fetch this bone again for the fighter's Arm, and the test compares against
      // this transform.
      car.getComponent<engine::Animator>()->setBone(engine::HumanBone::RightUpperArm,
                                                    &s.createObject("RightArm" + n, &car).transform());
      table.addCharacter(car).setEnabled(false);

      GameObject& enemy = s.createObject("Opponent" + n);
      enemy.setActive(false);
      // Victory is the state a knock-out leaves the opponent in. The revive has to bring it back
      // to Idle.
      enemy.addComponent<engine::Animator>().setController(controller({"Idle", "Victory"}));
      table.addOpponent(enemy).setEnabled(false);
      // Kept in the order of their numbers, as startDuel() indexes this list with levelNo - 1.
      opponents_.push_back(&enemy);
    }
  }

  engine::ClipPlayer& sweep() const { return *accuracy_->gameObject().getComponent<engine::ClipPlayer>(); }
  engine::ClipPlayer& pauseClips() const {
    return *controller_->pauseDialog_UI->getComponent<engine::ClipPlayer>();
  }
  engine::ClipPlayer& clipsOf(const engine::Behaviour& widget) const {
    return *widget.gameObject().getComponent<engine::ClipPlayer>();
  }

  // Declared first on purpose: members are initialised in declaration order, so store_ can take
  // its address from the services. Destruction runs in reverse, so the engine goes before the
  // services.
  test::TestServices services_;
  platform::PrefsStore* store_ = &services_.store();
  engine::Engine engine_;
  // Read by build(), so it takes effect only when set before the duel is loaded.
  bool mutedInScene_ = false;
  std::function<void(engine::Scene&, G&)> spoil_;  // a builder's mistake, made last

  G* controller_ = nullptr;
  LoadingScript* overlay_ = nullptr;
  engine::AudioSource* mainSource_ = nullptr;
  std::vector<GameObject*> opponents_;
  engine::Image* accuracy_ = nullptr;
  engine::ClipPlayer* accuracyAnim_ = nullptr;
  GameObject* accuracyUi_ = nullptr;
  GameObject* controls_ = nullptr;
  engine::Slider* power_ = nullptr;
  engine::ClipPlayer* slapClip_ = nullptr;
  engine::Text* accuracyValue_ = nullptr;
  engine::Slider* healthBar_ = nullptr;
  engine::Text* healthText_ = nullptr;
};

// --- Start-up -----------------------------------------------------------------------------------

TEST_F(DuelTest, WakeLoadsAdvertsAndHidesTheBannerInOrder) {
  // Loads without stepping and without startDuel(), which would clear the trace. What is compared
  // is therefore what waking alone has produced.
  engine_.scenes().loadScene("Duel");
  EXPECT_EQ(traced("ad"), (std::vector<std::string>{"Load_Interstitial interstitial_GO", "HideBanner",
                                                    "Load_RewardedVideo"}));
}

TEST_F(DuelTest, OpponentIsDrawnFromOneToSevenWhateverLevelWasChosen) {
  startDuel();
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) {
    // 10 lies outside the expected set, so an awake that left the number alone would put it into
    // the result and fail the test. With an even draw, 500 rounds leave practically no chance of
    // missing one of the seven values.
    GameConstants::levelNo = 10;
    controller_->awake();
    drawn.insert(GameConstants::levelNo);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(DuelTest, StartActivatesTheChosenPairAndPlacesTheCharacterAtTheOpponentsSpawn) {
  GameConstants::carNo = 3;
  // Both flags start wrong, so the checks at the end show that start clears them rather than
  // finding them clear.
  GameConstants::isGameOver = true;
  GameConstants::isGamePause = true;
  startDuel();
  const int opponent = GameConstants::levelNo;
  // These stop the test at once when they fail, because opponent - 1 is used as an index further
  // down.
  ASSERT_GE(opponent, 1);
  ASSERT_LE(opponent, kFighters);

  for (int i = 0; i < kFighters; ++i) {
    SCOPED_TRACE(i);
    // Character number 3 sits at index 2. Walking the whole list also shows that nobody else was
    // activated.
    EXPECT_EQ(controller_->Cars[i]->activeSelf(), i == 2);
    EXPECT_EQ(controller_->LevelsObject[i]->activeSelf(), i == opponent - 1);
  }
  EXPECT_EQ(controller_->Plyrscript, controller_->Cars[2]->getComponent<PlayerScript>());
  const engine::Transform& spawn = controller_->LevelSpawnPoints[opponent - 1]->transform();
  const engine::Transform& car = controller_->Cars[2]->transform();
  EXPECT_EQ(car.position(), spawn.position());
  EXPECT_EQ(car.rotation(), spawn.rotation());
  EXPECT_EQ(controller_->PlayerIcon->getComponent<engine::Image>()->sprite, "player3");
  EXPECT_EQ(controller_->EnemyIcon->getComponent<engine::Image>()->sprite,
            "enemy" + std::to_string(opponent));
  EXPECT_TRUE(GameConstants::isGameStarted);
  EXPECT_FALSE(GameConstants::isGamePause);
  EXPECT_FALSE(GameConstants::isGameOver);
}

TEST_F(DuelTest, StartShowsCashAndLoadsTheStoredBonuses) {
  // Written before the duel is loaded, because start reads the store once. The four bonuses all
  // differ, so a value loaded into the wrong field shows up.
  store_->setInt(keys::cash, 1234);
  store_->setFloat(keys::healthPower, 20.0f);
  store_->setFloat(keys::handPower, 30.0f);
  store_->setFloat(keys::opponentHealth, 12.5f);
  store_->setFloat(keys::opponentHandPower, 4.0f);
  startDuel();
  EXPECT_EQ(controller_->currentCash, 1234);
  EXPECT_EQ(controller_->dollar_text->text, "1234");
  EXPECT_EQ(controller_->healthPower, 20.0f);
  EXPECT_EQ(controller_->handPower, 30.0f);
  EXPECT_EQ(controller_->opponentHealth, 12.5f);
  EXPECT_EQ(controller_->opponentHandPower, 4.0f);
}

TEST_F(DuelTest, AFreshStoreStartsFromNothing) {
  // Nothing has been written to the store, so the missing keys for cash and bonuses must read as
  // zero.
  startDuel();
  EXPECT_EQ(controller_->dollar_text->text, "0");
  EXPECT_EQ(controller_->healthPower, 0.0f);
  EXPECT_EQ(controller_->handPower, 0.0f);
}

TEST_F(DuelTest, StartPlaysTheSoundManagersOwnSource) {
  startDuel();
  EXPECT_TRUE(mainSource_->isPlaying());
}

TEST_F(DuelTest, SoundSettingMutesOrUnmutesEveryListedSource) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool muted;
  };
  // Only a stored 1 unmutes. The missing case has to come first, because the store is kept between
  // rounds and a value once written would no longer be missing.
  const Case cases[] = {
      {"missing", std::nullopt, true}, {"off", 0, true}, {"on", 1, false}, {"other", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) store_->setInt(keys::Sound, *c.stored);
    // The sources start in the opposite state, so a start that did nothing would fail every case.
    mutedInScene_ = !c.muted;
    startDuel();
    for (engine::AudioSource* source : controller_->audioSource) EXPECT_EQ(source->mute(), c.muted);
  }
}

// What start looks up by number is checked when the duel is built, so no frame ever meets a gap.
TEST_F(DuelTest, ANumberWithoutItsEntryFailsTheBuildNamingTheList) {
  struct Case {
    const char* name;
    int carNo;
    std::function<void(engine::Scene&, G&)> spoil;
    const char* error;
  };
  // In the opponent cases the message names number 7 whichever opponent the load drew, so the
  // whole range 1 to 7 is checked and not just the drawn number. The portrait case needs carNo 7,
  // since the shortened list still serves 1 to 6.
  const Case cases[] = {
      {"character past the list",
       8,
       {},
       "SCENE Duel: GamePlay_Script.Cars has no entry for number 8 (it has 7)"},
      {"character 0", 0, {}, "SCENE Duel: GamePlay_Script.Cars has no entry for number 0 (it has 7)"},
      {"portrait missing", 7, [](engine::Scene&, G& g) { g.PLayerSprites.pop_back(); },
       "SCENE Duel: GamePlay_Script.PLayerSprites has no entry for number 7 (it has 6)"},
      {"opponent missing", 1, [](engine::Scene&, G& g) { g.LevelsObject.pop_back(); },
       "SCENE Duel: GamePlay_Script.LevelsObject has no entry for number 7 (it has 6)"},
      {"spawn point missing", 1, [](engine::Scene&, G& g) { g.LevelSpawnPoints.pop_back(); },
       "SCENE Duel: GamePlay_Script.LevelSpawnPoints has no entry for number 7 (it has 6)"},
      {"opponent portrait missing", 1, [](engine::Scene&, G& g) { g.EnemySprites.pop_back(); },
       "SCENE Duel: GamePlay_Script.EnemySprites has no entry for number 7 (it has 6)"},
      {"character without its fighter", 2,
       [](engine::Scene& s, G& g) { g.Cars[1] = &s.createObject("Mannequin"); },
       "SCENE Duel: GamePlay_Script.Cars entry 2 has no PlayerScript"},
  };
  // Every other reference is set, so the numbered look-ups are the one fault.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConstants::carNo = c.carNo;
    spoil_ = c.spoil;
    try {
      engine_.scenes().loadScene("Duel");
      // Reached only when the load did not throw. It records the failure without ending the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "built";
    } catch (const engine::SceneError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

// A duel room gives the controller its fighters, screen and dialogs, and no car controls.
TEST_F(DuelTest, ADuelWantsItsOwnPartsAndNoCarControls) {
  struct Case {
    const char* name;
    std::function<void(engine::Scene&, G&)> spoil;
    const char* error;  // nullptr: builds
  };
  const Case cases[] = {
      {"no car controls",
       [](engine::Scene&, G& g) {
         g.CarControls = g.Joystick = g.ExitCar_Button = g.RepairDialouge = nullptr;
       },
       nullptr},
      {"no pause dialog", [](engine::Scene&, G& g) { g.pauseDialog_UI = nullptr; },
       "SCENE Duel: GamePlay_Script.pauseDialog_UI is not set"},
      {"no health button", [](engine::Scene&, G& g) { g.healthButton = nullptr; },
       "SCENE Duel: GamePlay_Script.healthButton is not set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spoil_ = c.spoil;
    try {
      startDuel();
      EXPECT_EQ(c.error, nullptr) << "built";
      engine::BoundCall(*controller_, "enableCarControls")();  // the stage's: nothing to show here
      engine::BoundCall(*controller_, "OnPointerDown")();
      EXPECT_TRUE(Plyr().OnTrigger);
    } catch (const engine::SceneError& e) {
      ASSERT_NE(c.error, nullptr) << e.what();
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

// --- Slap control -------------------------------------------------------------------------------

TEST_F(DuelTest, PressStartsTheAccuracySweep) {
  startDuel();
  controller_->OnPointerDown();
  EXPECT_TRUE(sweep().enabled());
  EXPECT_FLOAT_EQ(accuracyAnim_->state("Accuracy")->speed, 1.2f);
  EXPECT_TRUE(Plyr().OnTrigger);
}

TEST_F(DuelTest, ReleaseClassifiesTheSlapAndHidesTheControls) {
  startDuel();
  controller_->OnPointerDown();
  // Position 0 lies in the Good band, which scores the 25 points expected below.
  accuracy_->gameObject().transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  power_->setValue(0.4f);  // a band limit: scored, but no slap is played
  controller_->OnPointerUp();
  EXPECT_FALSE(Plyr().OnTrigger);
  EXPECT_TRUE(Plyr().Aim);
  EXPECT_EQ(Plyr().score, 25);
  // The whole log is compared, so a power band's line such as "Low" would fail here. That shows a
  // value of exactly 0.4 falls in no band.
  EXPECT_EQ(traced("log"), std::vector<std::string>{"Good Accuracy"});
  EXPECT_FALSE(controls_->activeSelf());
  EXPECT_FALSE(sweep().enabled());
}

TEST_F(DuelTest, AfterReleaseTheCursorStaysThreeSecondsThenThePowerResets) {
  startDuel();
  // No press has happened, so the sweep is switched on by hand to give the sequence something to
  // stop.
  sweep().setEnabled(true);
  power_->setValue(0.7f);
  controller_->startSequence(controller_->PointerUpWait(3.0f));
  // Checked before any engine step: the sequence runs up to its first wait as soon as it is
  // started.
  EXPECT_FALSE(sweep().enabled());
  // 2.9 and then 3.1 seconds lie on either side of the three-second wait, with more slack than one
  // frame.
  run(2.9f);
  EXPECT_TRUE(accuracyUi_->activeSelf());
  EXPECT_FLOAT_EQ(power_->value(), 0.7f);
  run(0.2f);
  EXPECT_FALSE(accuracyUi_->activeSelf());
  EXPECT_EQ(power_->value(), 0.0f);
}

TEST_F(DuelTest, PowerSliderScrubsTheCursorClip) {
  startDuel();
  power_->setValue(0.25f);
  controller_->SliderOnValueChange();
  // No step is taken in between, so the clip's time and the cursor's position must both change
  // within the call itself. A quarter of the slider gives a quarter of the clip, which puts the
  // cursor at x 0.25.
  EXPECT_FLOAT_EQ(slapClip_->state("Cursor")->normalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(slapClip_->gameObject().transform().localPosition().x, 0.25f);
}

// --- Upgrades -----------------------------------------------------------------------------------

struct Upgrade {
  const char* name;
  // Pointers to members let one test body drive both buttons. bonus must be the field that this
  // button raises, and key the entry it is stored under.
  void (G::*buy)();
  std::string_view key;
  float G::*bonus;
};
const Upgrade kUpgrades[] = {{"hand power", &G::HandPowerButton, keys::handPower, &G::handPower},
                             {"health", &G::HealthButton, keys::healthPower, &G::healthPower}};

TEST_F(DuelTest, AnUpgradeCostsOneHundredAndAddsTen) {
  for (const Upgrade& u : kUpgrades) {
    SCOPED_TRACE(u.name);
    // Cash and bonus are reset for each round before the reload, because the store keeps what the
    // previous round bought. One purchase then takes 250 to 150 and the bonus from 0 to 10.
    store_->setInt(keys::cash, 250);
    store_->setFloat(u.key, 0.0f);
    startDuel();
    std::invoke(u.buy, *controller_);
    EXPECT_EQ(store_->getInt(keys::cash), 150);
    EXPECT_EQ(controller_->TotelCoin->text, "150");
    EXPECT_EQ(store_->getFloat(u.key), 10.0f);
    EXPECT_EQ(std::invoke(u.bonus, *controller_), 10.0f);
    EXPECT_EQ(traced("sound"), std::vector<std::string>{"powerSound"});
  }
}

TEST_F(DuelTest, HandPowerShowsOnTheStrengthTextWithAnEffectOnTheFighter) {
  // Exactly the price: a purchase at 100 is allowed and leaves 0.
  store_->setInt(keys::cash, 100);
  startDuel();
  controller_->HandPowerButton();
  EXPECT_TRUE(clipsOf(*accuracyValue_).isPlaying("Pop"));
  const auto& children = Plyr().gameObject().transform().children();
  // Stops the test here if there is no child, since back() on an empty list is undefined.
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.back()->gameObject().name(), "PowerEffect");
  EXPECT_EQ(store_->getInt(keys::cash), 0);
}

TEST_F(DuelTest, EachHealthPurchaseAddsTheWholeBonusBoughtSoFar) {
  store_->setInt(keys::cash, 350);
  startDuel();
  opponent().CurrentHealth = 100.0f;
  // Each purchase first raises the bonus by 10 and then adds the whole bonus to the health: 100 +
  // 10 = 110, 110 + 20 = 130, 130 + 30 = 160. Three purchases also take the cash from 350 to 50.
  const float expected[] = {110.0f, 130.0f, 160.0f};
  for (float health : expected) {
    SCOPED_TRACE(health);
    controller_->HealthButton();
    EXPECT_EQ(opponent().CurrentHealth, health);
    // The bar's maximum moves along with the health, so the bar is full after each purchase. It is
    // set apart from the value, and a lower maximum would not fit the new health.
    EXPECT_EQ(healthBar_->maxValue(), health);
    EXPECT_EQ(healthBar_->value(), health);
    EXPECT_EQ(healthText_->text, engine::toText(health));
  }
  EXPECT_EQ(store_->getInt(keys::cash), 50);
  EXPECT_EQ(store_->getFloat(keys::healthPower), 30.0f);
  EXPECT_TRUE(clipsOf(*healthText_).isPlaying("Pulse"));
  // One effect is added for each purchase, and all three are still there because no frame has run.
  EXPECT_EQ(controller_->particlePostion->transform().children().size(), 3u);
}

TEST_F(DuelTest, HealthTextNeverShowsBelowZero) {
  store_->setInt(keys::cash, 100);
  startDuel();
  // -40 plus the first bonus of 10 gives -30. Only the text is held at zero; the health itself
  // keeps its negative value.
  opponent().CurrentHealth = -40.0f;
  controller_->HealthButton();
  EXPECT_EQ(opponent().CurrentHealth, -30.0f);
  EXPECT_EQ(healthText_->text, "0");
}

TEST_F(DuelTest, ButtonsLockOnTheFirstFrameBelowOneHundred) {
  struct Case {
    int cash;
    bool locked;
  };
  // 99 and 100 sit on either side of the limit: 100 still pays for one upgrade, so the buttons
  // stay open.
  for (const Case c : {Case{0, true}, Case{99, true}, Case{100, false}, Case{500, false}}) {
    SCOPED_TRACE(c.cash);
    store_->setInt(keys::cash, c.cash);
    startDuel();
    run(kFrame);
    EXPECT_EQ(controller_->handPowerButton->interactable, !c.locked);
    EXPECT_EQ(controller_->healthButton->interactable, !c.locked);
  }
}

TEST_F(DuelTest, ALockedButtonStaysLockedWhenCashComesBack) {
  store_->setInt(keys::cash, 99);
  startDuel();
  run(kFrame);
  // The lock works one way. The controller closes the buttons below 100 but does not open them
  // again, even after half a second of frames with 500 in the store.
  store_->setInt(keys::cash, 500);
  run(0.5f);
  EXPECT_FALSE(controller_->handPowerButton->interactable);
  EXPECT_FALSE(controller_->healthButton->interactable);
}

TEST_F(DuelTest, TheLastAffordablePurchaseLocksTheButtonsOnTheNextFrame) {
  store_->setInt(keys::cash, 100);
  startDuel();
  controller_->HealthButton();
  // The cash is already 0 here, yet the button is still open, because the lock is applied by the
  // frame and not by the purchase.
  EXPECT_TRUE(controller_->handPowerButton->interactable);
  run(kFrame);
  EXPECT_FALSE(controller_->handPowerButton->interactable);
}

// The lock comes a frame late: presses within one frame must not buy on credit.
TEST_F(DuelTest, PressesWithinOneFrameNeverBuyBelowOneHundred) {
  // Enough for one upgrade. The first press leaves 50, and the next two find less than 100 and
  // must do nothing, neither charge nor play a sound. The purchase has to check the cash itself,
  // since the buttons are still open.
  store_->setInt(keys::cash, 150);
  startDuel();
  controller_->HandPowerButton();
  controller_->HandPowerButton();
  controller_->HealthButton();
  EXPECT_EQ(store_->getInt(keys::cash), 50);
  EXPECT_EQ(controller_->handPower, 10.0f);
  EXPECT_EQ(controller_->healthPower, 0.0f);
  EXPECT_EQ(traced("sound"), std::vector<std::string>{"powerSound"});
}

TEST_F(DuelTest, NoPurchaseBelowOneHundred) {
  for (const Upgrade& u : kUpgrades) {
    SCOPED_TRACE(u.name);
    store_->setInt(keys::cash, 99);
    startDuel();
    std::invoke(u.buy, *controller_);
    EXPECT_EQ(store_->getInt(keys::cash), 99);
    EXPECT_EQ(std::invoke(u.bonus, *controller_), 0.0f);
    // Store writes are traced too, so an empty trace means a refused press wrote nothing. The
    // message is evaluated only when the check fails, and then there is at least one line to
    // print.
    EXPECT_TRUE(trace().lines().empty()) << trace().lines().front();
  }
}

// --- Pause --------------------------------------------------------------------------------------

TEST_F(DuelTest, PauseTakesTheControlsOutAndShowsTheDialog) {
  startDuel();
  // Neither 0 nor 1, so the check below shows that pausing leaves the time scale as it was.
  engine::Time::setTimeScale(0.5f);
  controller_->PauseButton_OnClick();
  EXPECT_EQ(events(),
            (std::vector<std::string>{"sound: buttonClick", "ad: Show_interstitial interstitial_GO"}));
  const engine::ClipState& controls = *controller_->gamePlayAnimation->state("GPAnimation");
  EXPECT_EQ(controls.speed, -1.0f);
  // The controls leave by playing their clip backwards, which has to begin at the clip's end. From
  // time 0 a negative speed would have nothing left to play.
  EXPECT_EQ(controls.time, controls.length());
  EXPECT_TRUE(controller_->gamePlayAnimation->isPlaying("GPAnimation"));
  EXPECT_EQ(pauseClips().state("PauseAnimation")->speed, 1.0f);
  EXPECT_TRUE(controller_->pauseDialog_UI->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FALSE(GameConstants::isGamePause);
}

TEST_F(DuelTest, ResumeBringsTheControlsBackAndHidesTheDialogHalfASecondLater) {
  startDuel();
  controller_->PauseButton_OnClick();
  trace().clear();
  // Time is stopped first, so the scale of 1 below must come from the button.
  engine::Time::setTimeScale(0.0f);
  controller_->ResumeButton_OnClick();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"sound: buttonClick", "ad: Load_Interstitial interstitial_GO"}));
  EXPECT_EQ(controller_->gamePlayAnimation->state("GPAnimation")->speed, 1.0f);
  EXPECT_TRUE(controller_->gamePlayAnimation->isPlaying("GPAnimation"));
  const engine::ClipState& dialog = *pauseClips().state("PauseAnimation");
  EXPECT_EQ(dialog.speed, -1.0f);
  EXPECT_TRUE(pauseClips().isPlaying("PauseAnimation"));
  // 0.45 and then 0.55 seconds lie on either side of the half-second delay, which leaves the
  // dialog visible while its clip plays backwards.
  run(0.45f);
  EXPECT_TRUE(controller_->pauseDialog_UI->activeSelf());
  run(0.1f);
  EXPECT_FALSE(controller_->pauseDialog_UI->activeSelf());
  EXPECT_FALSE(GameConstants::isGamePause);
}

TEST_F(DuelTest, OkClosesTheDialogsAndRestoresTime) {
  startDuel();
  // As with resuming, stopping time first makes the restored scale provable.
  engine::Time::setTimeScale(0.0f);
  controller_->OKButton_Onclick();
  EXPECT_FALSE(controller_->objectiveDialog->activeSelf());
  EXPECT_FALSE(controller_->GameoverScript->gameOver_Dialog->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// --- Leaving the duel ---------------------------------------------------------------------------

struct Leave {
  const char* name;
  void (G::*press)();
  std::vector<std::string> atOnce;  // traced at the press, store writes aside
  float overlayAfter;               // seconds until the overlay shows
  float loadAfter;                  // seconds until the target scene replaces the duel
  const char* target;
  // Back and start leave the dialog as it is, so it is still open when the overlay shows.
  bool closesPauseDialog;
};

// The restart log line carries the cash of 250 that the test stores, so the two must change
// together. Back is the one button that delays the overlay: half a second, then two more until the
// scene changes at 2.5.
const std::vector<Leave> kLeaves = {
    {"restart",
     &G::RestartButton_OnClick,
     {"sound: buttonClick", "log: Loading", "log: Restart:250"},
     0.0f,
     2.0f,
     "GamePlay",
     true},
    {"main menu",
     &G::MainMenuButton_OnClick,
     {"sound: buttonClick", "log: Loading", "ad: ShowBanner", "ad: Load_Interstitial interstitial_MM"},
     0.0f,
     2.0f,
     "MainMenu",
     true},
    {"back", &G::BackButton_OnClick, {"sound: buttonClick", "save: "}, 0.5f, 2.5f, "MainMenu", false},
    {"start", &G::LetsStart, {"sound: buttonClick", "save: ", "log: Loading"}, 0.0f, 0.5f, "GamePlay", false},
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Leave. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.name; }

std::string leaveName(const ::testing::TestParamInfo<std::tuple<Leave, float>>& param) {
  std::string name = std::get<0>(param.param).name;
  // Test names may hold only letters, digits and underscores, so the space has to go. The suffix
  // keeps the two time scales apart: "main menu" becomes mainmenu or mainmenu_TimeStopped.
  std::erase(name, ' ');
  return name + (std::get<1>(param.param) == 0.0f ? "_TimeStopped" : "");
}

class LeaveTest : public DuelTest, public ::testing::WithParamInterface<std::tuple<Leave, float>> {};

// Each button leaves on its own timing at any time scale, and leaves the game-flow state alone.
TEST_P(LeaveTest, LoadsItsSceneBehindTheOverlayAfterItsWait) {
  const auto& [leave, timeScale] = GetParam();
  store_->setInt(keys::cash, 250);
  startDuel();
  // Opens the pause dialog, so closing it or leaving it open can be told apart. The time scale is
  // set only afterwards, as the state the button finds.
  controller_->PauseButton_OnClick();
  trace().clear();
  engine::Time::setTimeScale(timeScale);
  // Taken once the duel has started and been paused, so a difference at the end can come only from
  // the button or the scene change.
  const auto flowState = GameConstants::Members();

  std::invoke(leave.press, *controller_);
  EXPECT_EQ(events(), leave.atOnce);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  if (leave.overlayAfter > 0.0f) {
    EXPECT_FALSE(overlay_->isLoadingStart);
    // Only back gets here. One extra frame carries the time safely past the moment the overlay is
    // due.
    run(leave.overlayAfter + kFrame);
  }
  EXPECT_TRUE(overlay_->loadingBg->activeSelf());
  EXPECT_EQ(controller_->pauseDialog_UI->activeSelf(), !leave.closesPauseDialog);

  // Stops 0.1 seconds short of the change, and the next run goes 0.1 past it. For start that is
  // 0.4 and then 0.6 seconds around a load at 0.5. The last checks avoid the controller and the
  // overlay, whose scene has been replaced by then.
  run(leave.loadAfter - leave.overlayAfter - 0.1f);
  EXPECT_EQ(engine_.scene()->name(), "Duel");
  run(0.2f);
  EXPECT_EQ(engine_.scene()->name(), leave.target);
  EXPECT_EQ(GameConstants::Members(), flowState);
}

// Four buttons times two time scales make eight cases.
INSTANTIATE_TEST_SUITE_P(Buttons, LeaveTest,
                         ::testing::Combine(::testing::ValuesIn(kLeaves), ::testing::Values(1.0f, 0.0f)),
                         leaveName);

TEST_F(DuelTest, BackTakesTheControlsOut) {
  startDuel();
  controller_->BackButton_OnClick();
  EXPECT_EQ(controller_->gamePlayAnimation->state("GPAnimation")->speed, -1.0f);
  EXPECT_TRUE(controller_->gamePlayAnimation->isPlaying("GPAnimation"));
}

// --- Revive -------------------------------------------------------------------------------------

class ReviveTest : public DuelTest {
 protected:
  // As a knock-out leaves the duel: the player down as a ragdoll, time stopped, a video ready.
  void knockOut() {
    // A bonus of 30 is stored before the start so that it is loaded. A revive that wrongly added
    // it would give 40 health and not 10.
    store_->setFloat(keys::healthPower, 30.0f);
    startDuel();
    opponent().CurrentHealth = -5.0f;
    opponent().IKWeight = 0;
    Plyr().KO = true;
    // Cleared so the revive has to look the bone up again.
    Plyr().Arm = nullptr;
    GameConstants::isGameStarted = false;
    opponents_[GameConstants::levelNo - 1]->getComponent<engine::Animator>()->play("Victory");
    // The frame lets the Victory state take effect. It has to come before Die() and before time is
    // stopped, so the scene is left as a finished knock-out.
    run(kFrame);
    Plyr().gameObject().getComponent<RangdollController>()->Die();
    controller_->rewardedVideoLoaded = true;
    engine::Time::setTimeScale(0.0f);
  }
  engine::Animator& carAnimator() const { return *Plyr().gameObject().getComponent<engine::Animator>(); }
  engine::Animator& opponentAnimator() const { return *Plyr().Opponent->getComponent<engine::Animator>(); }
};

TEST_F(ReviveTest, PlayerGetsUpWithExactlyTenHealth) {
  knockOut();
  // Without this the later check that the animator is enabled would prove nothing.
  ASSERT_FALSE(carAnimator().enabled());
  controller_->VideoReward();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(opponent().CurrentHealth, 10.0f);  // the bought bonus is not added
  EXPECT_TRUE(GameConstants::isGameStarted);
  EXPECT_FALSE(Plyr().KO);
  EXPECT_EQ(opponent().IKWeight, 1);
  EXPECT_EQ(Plyr().Arm, carAnimator().getBoneTransform(engine::HumanBone::RightUpperArm));
  // Needed beside the line above, which would also hold if the bone and Arm were both null.
  EXPECT_NE(Plyr().Arm, nullptr);
  EXPECT_TRUE(carAnimator().enabled());
  EXPECT_EQ(controller_->gamePlayAnimation->state("GPAnimation")->speed, 1.0f);
  EXPECT_TRUE(controller_->gamePlayAnimation->isPlaying("GPAnimation"));
  // The new animation states show only after a step, so they are checked last.
  run(kFrame);
  EXPECT_TRUE(carAnimator().isInState("Idle"));
  EXPECT_TRUE(opponentAnimator().isInState("Idle"));
}

TEST_F(ReviveTest, ClearsTheVideoSoASecondKnockOutIsNotOfferedOne) {
  knockOut();
  controller_->VideoReward();
  EXPECT_FALSE(controller_->rewardedVideoLoaded);
}

// --- Driving stage ------------------------------------------------------------------------------

TEST_F(DuelTest, CarControlsSwapWithTheJoystick) {
  startDuel();
  controller_->enableCarControls();
  EXPECT_TRUE(controller_->CarControls->activeSelf());
  EXPECT_FALSE(controller_->Joystick->activeSelf());
  EXPECT_TRUE(controller_->ExitCar_Button->activeSelf());
  // Leaving the car must undo all three changes, so each check below is the reverse of one above.
  controller_->ExitCar();
  EXPECT_FALSE(controller_->CarControls->activeSelf());
  EXPECT_TRUE(controller_->Joystick->activeSelf());
  EXPECT_FALSE(controller_->ExitCar_Button->activeSelf());
  controller_->RepairButton();
  EXPECT_TRUE(controller_->RepairDialouge->activeSelf());
}

TEST_F(DuelTest, OnlyTheThreeSteeringModesAreStored) {
  startDuel();
  // The match is exact: a capital letter, a trailing space and the empty text are refused. An
  // empty preference trace shows that none of them caused a write.
  for (const char* mode : {"Wheel", "", "tilt ", "joystick"}) controller_->SteeringModeButton_OnClick(mode);
  EXPECT_TRUE(traced("pref").empty());
  for (const char* mode : {"buttons", "wheel", "tilt"}) {
    controller_->SteeringModeButton_OnClick(mode);
    EXPECT_EQ(store_->getText(keys::steeringmode), mode);
  }
}

TEST_F(DuelTest, SelectCarFindsTheCarByNameAmongTheFirstTwentyOne) {
  struct Case {
    const char* name;
    bool owned;
    bool found;
    int index;
  };
  // For a car that is not found, index is the 0 that currentCar was reset to. A locked car that is
  // found still becomes the current one, but the call returns false and the buy button appears.
  const Case cases[] = {{"Car_D", true, true, 3},
                        {"Car_D", false, true, 3},
                        {"Car_U", true, true, 20},
                        {"Car_V", true, false, 0},
                        {"Nothing", true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.owned ? " owned" : " locked"));
    // Written in both cases, because the store still holds the 1 that an earlier round may have
    // left for the same car.
    store_->setInt(keys::car(c.index), c.owned ? 1 : 0);
    startDuel();
    // currentCar is static and outlives the scene, so the previous round's choice would otherwise
    // show through when nothing is found.
    G::currentCar = 0;
    controller_->buy_Button->setActive(false);
    EXPECT_EQ(controller_->SelectCar(c.name), c.found && c.owned);
    EXPECT_EQ(G::currentCar, c.index);
    EXPECT_EQ(controller_->buy_Button->activeSelf(), c.found && !c.owned);
    const auto logged = traced("log");
    if (c.found && !c.owned) {
      // The text is fixed because the only locked case is Car_D at index 3.
      EXPECT_EQ(logged, std::vector<std::string>{"currentCar3i3"});
    } else {
      EXPECT_TRUE(logged.empty());
    }
  }
}

TEST_F(DuelTest, BindingsReachTheControllerByName) {
  startDuel();
  // Goes through the name, as a scene's bindings do. The second call also passes an argument, and
  // Car_B must land on index 1.
  engine::BoundCall(*controller_, "OnPointerDown")();
  EXPECT_TRUE(Plyr().OnTrigger);
  engine::BoundCall(*controller_, "SelectCar", std::string("Car_B"))();
  EXPECT_EQ(G::currentCar, 1);
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*controller_);
  EXPECT_NE(type.operation("OnPointerUp"), nullptr);
  EXPECT_NE(type.field("rewardedVideoLoaded"), nullptr);
}

}  // namespace
