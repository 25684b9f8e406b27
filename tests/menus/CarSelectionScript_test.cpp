// The character screen on a small scene of its own: stepping through the seven at both ends,
// buying at the price and one below it by either road, two purchases in one visit, the
// not-enough-cash dialog, the video that pays once, the start's draw among the three rooms, Back.
#include "menus/CarSelectionScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Widget.h"
#include "menus/CarSpecification.h"
#include "menus/LoadingScript.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"
#include "scenes/kit/LoadingOverlay.h"
#include "scenes/kit/SoundKit.h"
#include "scenes/registry/SceneList.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

using engine::Color;
using engine::GameObject;

// Frames last 1/60 s, and runFor turns seconds into steps with the same 60, so the two must be
// changed together.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCars = 7;
// Index 0 costs nothing, and the other prices all differ, so a price text or charge taken from the
// wrong record shows up as a wrong number. build copies these into the records.
constexpr std::array<int, kCars> kPrices = {0, 100, 250, 400, 800, 1500, 3000};
// SetUp registers a scene under each of these names, and the start tests accept a load only if the
// scene reached is one of them. A renamed room has to be changed here.
const std::vector<std::string> kRooms = {"Room3", "Room4", "Room5"};

// "P3": the record texts of character 3.
std::string tagged(char tag, int index) {
  std::string text(1, tag);
  text += std::to_string(index);
  return text;
}

// Makes a clip with one curve, widening ScaleX from 0.5 to 1.0 over the whole length. The tests
// look at whether the clip plays and in which direction, so the curve only has to be a valid one.
std::shared_ptr<engine::PropertyClip> clip(const char* name, float length) {
  auto c = std::make_shared<engine::PropertyClip>();
  c->name = name;
  c->length = length;
  c->curves.push_back({"", engine::ClipProperty::ScaleX, {{0.0f, 0.5f}, {length, 1.0f}}});
  return c;
}

// Adds a player holding one clip, which is later looked up by this same name. With automatic set,
// the tests expect the clip to start when its hidden object is shown.
engine::ClipPlayer& clipsOn(GameObject& object, const char* name, float length, bool automatic = false) {
  auto& player = object.addComponent<engine::ClipPlayer>();
  player.playAutomatically = automatic;
  player.addClip(clip(name, length));
  return player;
}

class CarSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests invoke operations and read a field by name through this registry, so the types
    // must be registered before a scene is built.
    auto& types = engine::TypeRegistry::instance();
    types.add<CarSelectionScript>();
    types.add<CarSpecification>();
    types.add<SoundManagerScript>();
    types.add<LoadingScript>();

    // The reset comes first because the two numbers set below would otherwise be overwritten. They
    // are 5 so that a test can tell that entering the screen really writes them.
    GameConstants::ResetToLaunchValues();
    GameConstants::carNo = 5;  // left over from an earlier visit
    GameConstants::heroNo = 5;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's name has its index
    // The test's name and the process id make the file name distinct, so tests run in parallel
    // processes do not share a store.
    file_ = std::filesystem::temp_directory_path() /
            ("slapduel-carsel-" + name + "-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file_);
    store_ = platform::PrefsStore::open(file_);
    // Only the store is supplied. The scope sits in an optional so that TearDown can end it at a
    // chosen moment, before the store it points to goes away.
    services_.emplace(platform::Services{.store = store_.get()});
    engine::Random::seed(3);
    // Events are kept as the kind, a space and the text: kind "sound" with text "buttonClick"
    // becomes "sound buttonClick". An event without text keeps the trailing space, which is why
    // the tests look for "save ".
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      traced_.push_back(std::string(kind) + " " + std::string(text));
    });

    std::vector<engine::SceneEntry> list = {{"CarSelection",
                                             [this](engine::Scene& s) -> engine::SceneBuild {
                                               // The builder captures the fixture and fills screen_
                                               // again on each load, so a test that enters twice
                                               // works on the second screen after that.
                                               build(s);
                                               co_return;
                                             }},
                                            {"MainMenu", empty()},
                                            {"Spare", empty()}};
    for (const std::string& room : kRooms) list.push_back({room, roomBuilder()});
    engine_.scenes().setSceneList(std::move(list));
  }

  void TearDown() override {
    // The order matters: the scene goes while the store and the services still exist, the sink
    // goes because it captures this fixture, and the services go before the store they point to.
    engine_.scenes().clear();
    engine::setTraceSink({});
    services_.reset();
    store_.reset();
    std::filesystem::remove(file_);
  }

  // Opens the screen on the store as the test has set it and runs its first frame.
  void enter() {
    // The step after the load runs the screen's first frame. Events recorded on the way in are
    // dropped, so counts in a test start from zero.
    engine_.scenes().loadScene("CarSelection");
    step();
    traced_.clear();
  }

  void build(engine::Scene& s) {
    // The screen belongs to the scene, so this pointer is good only while that scene lives. All
    // the references below are set before the screen's first frame.
    screen_ = &s.createObject("CarSelection").addComponent<CarSelectionScript>();
    CarSelectionScript& c = *screen_;
    c.soundManager_Script = &scenes::buildSoundManager(s);
    c.loadingScript = &scenes::buildLoadingOverlay(s);
    for (int i = 0; i < kCars; ++i) {
      GameObject& model = s.createObject("Model" + std::to_string(i));
      auto& record = model.addComponent<CarSpecification>();
      record.name = "Fighter" + std::to_string(i);
      record.power = tagged('P', i);
      record.weight = tagged('W', i);
      record.torque = tagged('T', i);
      record.damage = std::to_string(10 + i);
      record.price = kPrices[static_cast<std::size_t>(i)];
      // The models start hidden, so any model a test finds visible was shown by the screen itself.
      model.setActive(false);
      c.armyTanks.push_back(&model);
      c.carSpecification.push_back(&record);
    }
    auto object = [&s](const char* name, bool active = true) {
      GameObject& o = s.createObject(name);
      o.setActive(active);
      return &o;
    };
    c.loading_Image = object("LoadingImage", false);
    // The two effects build nothing inside their object. Tests detect a spawned effect by counting
    // the children of the place where it appears.
    c.unlockPaticle = {"Unlock", [](GameObject&) {}};
    c.dollerParticle = {"Coins", [](GameObject&) {}};
    c.unlockPaticlePostion = &object("UnlockPoint")->transform();
    c.play_Button = object("PlayButton");
    c.buy_Button = object("BuyButton");
    // The price text must be the first child of the buy button, because the test of the records
    // reads it through children().front().
    s.createObject("Price", c.buy_Button).addComponent<engine::Text>();
    c.carPrev_Button = object("Prev");
    c.carPrev_Button->addComponent<engine::Image>();
    c.carNext_Button = object("Next");
    c.carNext_Button->addComponent<engine::Image>();
    c.videoButton = object("Video");
    c.playerdollar_text = &object("Cash")->addComponent<engine::Text>();
    c.selection_UI = object("SelectionUI");
    c.selectionAnimtion = &clipsOn(*c.selection_UI, "SelectionAnimaation", 0.5f);
    c.mainMenu_UI = object("MainMenuUI", false);
    // The menu object is hidden and its clip is automatic, so showing the object is enough to
    // start the clip. The Back test relies on this.
    c.mMAnimation = &clipsOn(*c.mainMenu_UI, "MMAnimation", 0.5f, true);
    c.mmCameraAnimation = &clipsOn(*object("Camera"), "MMCameraAnimation", 0.5f);
    c.notEnoughCash_ForCar_Dialog = object("NotEnoughCash", false);
    // This clip is automatic too: a dialog opened by a refused purchase plays it on being shown.
    clipsOn(*c.notEnoughCash_ForCar_Dialog, "ExitDialog_Show", 0.3f, true);
    c.power_Text = &object("Power")->addComponent<engine::Text>();
    c.weight_Text = &object("Weight")->addComponent<engine::Text>();
    c.torque_Text = &object("Torque")->addComponent<engine::Text>();
    c.damage_Text = &object("Damage")->addComponent<engine::Text>();
    c.lockedImage = object("Lock");
    c.buyCar_Dailog = object("BuyCarDialog", false);
  }

  static engine::SceneBuilder empty() {
    // The co_return is what makes the lambda a coroutine, and so able to return a SceneBuild,
    // although it builds nothing.
    return [](engine::Scene&) -> engine::SceneBuild { co_return; };
  }
  // Two build steps, so the loader shows some progress before the room takes over.
  engine::SceneBuilder roomBuilder() {
    return [this](engine::Scene&) -> engine::SceneBuild {
      // The text is read once before any progress is reported and once after the 0.5, so a
      // complete load leaves two entries, the last of them "50%".
      progressSeen_.push_back(screenText());
      co_yield 0.5f;
      progressSeen_.push_back(screenText());
    };
  }
  // Reads the overlay of the screen being left while the room is being built, so that screen must
  // still exist then. Without a screen the answer is an empty text.
  std::string screenText() const { return screen_ ? screen_->loadingScript->progress->text : ""; }

  void step() { engine_.step(kFrame); }
  void runFor(float seconds) {
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.45 s gives 27 steps and 0.1
    // s gives 6.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) step();
  }
  void call(const char* operation) {
    // Finds the operation by name and invokes it without arguments. The lookup result is used
    // unchecked, so the name must be a registered operation.
    engine::TypeRegistry::instance().of(*screen_).operation(operation)->invoke(*screen_, {});
  }
  // Steps forwards only: a target at or below the shown character does nothing. The target must
  // not exceed 6, since NextCar stops there and the loop would not end. Each step also records a
  // click.
  void stepTo(int car) {
    while (shown() < car) screen_->NextCar();
  }

  int shown() const { return screen_->shownCar(); }
  // The screen's balance, as the runner reads it.
  int cash() const {
    // The field is reached by its registered name, and std::get throws if it is not an int.
    return *std::get<int*>(
        engine::TypeRegistry::instance().of(*screen_).field("currentCash")->access(*screen_));
  }
  // A missing key reads as -1, which keeps "not stored" apart from a stored 0.
  int stored(std::string_view key) const { return store_->getInt(key, -1); }
  Color colorOf(GameObject* button) const { return button->getComponent<engine::Image>()->color; }
  long count(const std::string& line) const { return std::count(traced_.begin(), traced_.end(), line); }
  std::string currentScene() const { return engine_.scene()->name(); }
  // Lists every visible model, so comparing it with a single index also proves that the previous
  // model was hidden.
  std::vector<int> visibleModels() const {
    std::vector<int> visible;
    for (int i = 0; i < kCars; ++i) {
      if (screen_->armyTanks[static_cast<std::size_t>(i)]->activeSelf()) visible.push_back(i);
    }
    return visible;
  }
  engine::ClipState& dialogClip() const {
    return *screen_->notEnoughCash_ForCar_Dialog->getComponent<engine::ClipPlayer>()->state(
        "ExitDialog_Show");
  }

  std::filesystem::path file_;
  std::unique_ptr<platform::PrefsStore> store_;
  // Declared after store_ and before engine_: members are destroyed in reverse order, so the
  // engine would go first, then the scope, then the store.
  std::optional<platform::ServicesScope> services_;
  engine::Engine engine_;
  CarSelectionScript* screen_ = nullptr;
  std::vector<std::string> traced_;
  std::vector<std::string> progressSeen_;
};

// ---- Entering and stepping ----------------------------------------------------------------

TEST_F(CarSelectionTest, EnteringShowsTheFirstCharacterOwnedWithItsNumbers) {
  // 340 has to reach the cash text unchanged. The next line writes 0 for the first character, so
  // finding 1 afterwards proves that entering the screen restores its ownership.
  store_->setInt(keys::cash, 340);
  store_->setInt(keys::car(0), 0);  // even a store that lost it
  enter();

  EXPECT_EQ(shown(), 0);
  // The duel's number is one more than the index, so index 0 gives 1. SetUp left 5 in both fields,
  // so the screen must have written them.
  EXPECT_EQ(GameConstants::carNo, 1);
  EXPECT_EQ(GameConstants::heroNo, 1);
  EXPECT_EQ(stored(keys::car(0)), 1);
  EXPECT_EQ(visibleModels(), std::vector<int>{0});
  EXPECT_TRUE(screen_->play_Button->activeSelf());
  EXPECT_FALSE(screen_->buy_Button->activeSelf());
  EXPECT_FALSE(screen_->lockedImage->activeSelf());
  EXPECT_EQ(screen_->playerdollar_text->text, "340");
  EXPECT_EQ(screen_->power_Text->text, "P0");
  EXPECT_EQ(screen_->damage_Text->text, "10%");
  EXPECT_EQ(colorOf(screen_->carPrev_Button), Color::grey());
  EXPECT_EQ(colorOf(screen_->carNext_Button), Color::white());
  EXPECT_FALSE(screen_->loadingScript->loadingBg->activeSelf());
}

// A walk past both ends: each press clicks; an arrow greys at its end, and a press at an end
// only whitens the other arrow.
TEST_F(CarSelectionTest, SteppingStopsAtBothEndsAndGreysTheArrowThere) {
  enter();
  struct Step {
    bool next;
    int car;
    Color prev, next_;
  };
  // In the rows below, each entry gives the press, the character shown after it, and the colours
  // of the previous and next arrows. The arrows may both be white between the ends, and a press at
  // an end repeats the row's character.
  const Color w = Color::white(), g = Color::grey();
  const Step walk[] = {{true, 1, w, w},  {true, 2, w, w},  {true, 3, w, w},  {true, 4, w, w},
                       {true, 5, w, w},  {true, 6, w, g},  {true, 6, w, g},  {false, 5, w, w},
                       {false, 4, w, w}, {false, 3, w, w}, {false, 2, w, w}, {false, 1, w, w},
                       {false, 0, g, w}, {false, 0, g, w}, {true, 1, w, w}};
  int pressed = 0;
  for (const Step& s : walk) {
    SCOPED_TRACE(testing::Message() << "press " << pressed << (s.next ? " next" : " previous"));
    // A press at an end still whitens the other arrow: mark it to see that.
    const bool atEnd = s.next ? shown() == 6 : shown() == 0;
    GameObject* other = s.next ? screen_->carPrev_Button : screen_->carNext_Button;
    // Red is neither of the two colours the screen uses, so finding white afterwards proves that
    // the press at the end wrote it.
    if (atEnd) other->getComponent<engine::Image>()->color = {1, 0, 0, 1};
    call(s.next ? "NextCar" : "PreviousCar");
    ++pressed;
    EXPECT_EQ(shown(), s.car);
    EXPECT_EQ(visibleModels(), std::vector<int>{s.car});
    EXPECT_EQ(colorOf(screen_->carPrev_Button), s.prev);
    EXPECT_EQ(colorOf(screen_->carNext_Button), s.next_);
    EXPECT_EQ(screen_->power_Text->text, tagged('P', s.car));
    // A press at an end clicks as well, so after the 15 presses of the walk there are 15 clicks.
    EXPECT_EQ(count("sound buttonClick"), pressed);
  }
}

TEST_F(CarSelectionTest, EachCharacterShowsItsRecordAndPrice) {
  enter();
  for (int car = 0; car < kCars; ++car) {
    SCOPED_TRACE(car);
    stepTo(car);
    EXPECT_EQ(screen_->power_Text->text, tagged('P', car));
    EXPECT_EQ(screen_->weight_Text->text, tagged('W', car));
    EXPECT_EQ(screen_->torque_Text->text, tagged('T', car));
    EXPECT_EQ(screen_->damage_Text->text, std::to_string(10 + car) + "%");
    // Checked for the free first character too: its price text reads "0" although the buy button
    // is hidden.
    EXPECT_EQ(
        screen_->buy_Button->transform().children().front()->gameObject().getComponent<engine::Text>()->text,
        std::to_string(kPrices[static_cast<std::size_t>(car)]));
  }
}

// Owned characters show the play button and become the duel's; locked ones show the price and
// the lock, and the duel keeps the last owned one shown.
TEST_F(CarSelectionTest, OwnershipDecidesTheButtonsAndTheCharacterTheDuelUses) {
  store_->setInt(keys::car(2), 1);
  store_->setInt(keys::car(5), 7);  // only 1 means owned
  enter();
  struct Expect {
    int car;
    bool owned;
    int carNo;
  };
  // The last column follows the last owned character: it stays 1 on character 1, becomes 3 on
  // owned character 2, and remains 3 through 3, 4 and 5. Character 5 holds 7, which does not count
  // as owned.
  const Expect walk[] = {{1, false, 1}, {2, true, 3}, {3, false, 3}, {4, false, 3}, {5, false, 3}};
  for (const Expect& e : walk) {
    SCOPED_TRACE(e.car);
    stepTo(e.car);
    EXPECT_EQ(screen_->play_Button->activeSelf(), e.owned);
    EXPECT_EQ(screen_->buy_Button->activeSelf(), !e.owned);
    EXPECT_EQ(screen_->lockedImage->activeSelf(), !e.owned);
    EXPECT_EQ(GameConstants::carNo, e.carNo);
  }
}

TEST_F(CarSelectionTest, UnlockAllCarsOwnsTheFirstFiveAndLeavesTheLastTwo) {
  enter();
  call("UnlockAllCars");
  // The loop starts at 1 because entering has already stored the first character. Characters 1 to
  // 4 must read 1, while 5 and 6 must still be missing and read -1.
  for (int car = 1; car < kCars; ++car) EXPECT_EQ(stored(keys::car(car)), car <= 4 ? 1 : -1) << car;
}

// ---- Buying -----------------------------------------------------------------------------

struct Purchase {
  const char* road;  // the buy button, or the confirmation's yes
  // Cash relative to the price: 0 is exactly enough, -1 is one short, and anything from 0 up is
  // expected to buy.
  int cashOverPrice;
};

class CarPurchase : public CarSelectionTest, public ::testing::WithParamInterface<Purchase> {};

// Both roads test the cash: exactly the price buys and leaves 0; one below opens the
// not-enough-cash dialog and changes nothing else.
TEST_P(CarPurchase, BuysExactlyAtThePriceAndNeverIntoDebt) {
  // Character 2 costs 250, so the cases enter with 250 or 249. Afterwards the balance is 0 or
  // still 249.
  const int price = kPrices[2];
  const int cashBefore = price + GetParam().cashOverPrice;
  store_->setInt(keys::cash, cashBefore);
  enter();
  stepTo(2);
  // The confirmation is opened for both roads, but only the yes road is required to close it,
  // which the last check covers.
  screen_->buyCar_Dailog->setActive(true);
  const int unlocks = static_cast<int>(screen_->unlockPaticlePostion->children().size());
  // The steps to character 2 clicked twice. Clearing here leaves just the click of the purchase to
  // count.
  traced_.clear();

  call(GetParam().road);

  const bool bought = GetParam().cashOverPrice >= 0;
  const int cashAfter = bought ? cashBefore - price : cashBefore;
  EXPECT_EQ(stored(keys::car(2)), bought ? 1 : -1);
  EXPECT_EQ(cash(), cashAfter);
  EXPECT_EQ(stored(keys::cash), cashAfter);
  EXPECT_EQ(screen_->playerdollar_text->text, std::to_string(cashAfter));
  EXPECT_EQ(screen_->play_Button->activeSelf(), bought);
  EXPECT_EQ(screen_->buy_Button->activeSelf(), !bought);
  EXPECT_EQ(screen_->lockedImage->activeSelf(), !bought);
  // A purchase makes character 2 the duel's, with number 3. A refusal leaves the 1 that was set on
  // entering.
  EXPECT_EQ(GameConstants::carNo, bought ? 3 : 1);
  EXPECT_EQ(static_cast<int>(screen_->unlockPaticlePostion->children().size()), unlocks + (bought ? 1 : 0));
  EXPECT_EQ(count("sound successfullyPurchased"), bought ? 1 : 0);
  EXPECT_EQ(screen_->notEnoughCash_ForCar_Dialog->activeSelf(), !bought);
  EXPECT_EQ(count("sound buttonClick"), 1);
  if (std::string(GetParam().road) == "Yes_BuyCar_Button") {
    EXPECT_FALSE(screen_->buyCar_Dailog->activeSelf());
  }
}

// Named after the road and the cash: "PurchaseCar_AtThePrice", "Yes_BuyCar_Button_OneBelow".
std::string purchaseName(const ::testing::TestParamInfo<Purchase>& param) {
  // The suffix comes from the sign of cashOverPrice, so two cases on one road with the same sign
  // would get the same name, which GoogleTest rejects.
  std::string name = param.param.road;
  name.append(param.param.cashOverPrice >= 0 ? "_AtThePrice" : "_OneBelow");
  return name;
}

INSTANTIATE_TEST_SUITE_P(Roads, CarPurchase,
                         ::testing::Values(Purchase{"PurchaseCar", 0}, Purchase{"PurchaseCar", -1},
                                           Purchase{"Yes_BuyCar_Button", 0},
                                           Purchase{"Yes_BuyCar_Button", -1}),
                         purchaseName);

TEST_F(CarSelectionTest, TheBuyButtonWritesWhatItTestedToTheLog) {
  // 90 is below character 1's price of 100, so this also shows that the three lines are logged
  // when the purchase is refused.
  store_->setInt(keys::cash, 90);
  enter();
  stepTo(1);
  call("PurchaseCar");
  const std::vector<std::string> logs = {"log total Cash: 90", "log total Car: 1",
                                         "log current car price: 100"};
  for (const std::string& line : logs) EXPECT_EQ(count(line), 1) << line;
}

TEST_F(CarSelectionTest, TwoPurchasesInOneVisitEachTakeTheirOwnPrice) {
  store_->setInt(keys::cash, 1000);
  enter();
  int expected = 1000;
  // The balance goes from 1000 to 900 for character 1 and to 500 for character 3. The second
  // charge has to start from the reduced balance, both on screen and in the store.
  for (int car : {1, 3}) {
    SCOPED_TRACE(car);
    stepTo(car);
    call("PurchaseCar");
    expected -= kPrices[static_cast<std::size_t>(car)];
    EXPECT_EQ(cash(), expected);
    EXPECT_EQ(stored(keys::cash), expected);
    EXPECT_EQ(stored(keys::car(car)), 1);
    EXPECT_EQ(GameConstants::carNo, car + 1);
  }
  // Character 2 was passed on the way to 3 and must not have been bought with it.
  EXPECT_EQ(stored(keys::car(2)), -1);
}

TEST_F(CarSelectionTest, NoOnTheConfirmationOnlyClosesIt) {
  // 1000 is far more than the price of 100, so a lack of cash cannot be the reason that nothing is
  // bought.
  store_->setInt(keys::cash, 1000);
  enter();
  stepTo(1);
  screen_->buyCar_Dailog->setActive(true);
  traced_.clear();
  call("No_BuyCar_Button");
  EXPECT_FALSE(screen_->buyCar_Dailog->activeSelf());
  EXPECT_EQ(stored(keys::car(1)), -1);
  EXPECT_EQ(cash(), 1000);
  EXPECT_EQ(count("sound buttonClick"), 1);
}

// ---- The not-enough-cash dialog ---------------------------------------------------------

TEST_F(CarSelectionTest, TheDialogsBackButtonRunsItsClipBackwardsAndClosesItHalfASecondLater) {
  enter();
  // No cash was stored and character 6 is the dearest at 3000, so the press is refused and opens
  // the dialog.
  stepTo(6);
  call("PurchaseCar");
  // Longer than the 0.3 s opening clip, so the dialog has finished opening before Back turns the
  // clip round.
  runFor(0.5f);
  call("NotEnoughCash_BackButton");
  EXPECT_EQ(dialogClip().speed, -1.0f);
  EXPECT_TRUE(
      screen_->notEnoughCash_ForCar_Dialog->getComponent<engine::ClipPlayer>()->isPlaying("ExitDialog_Show"));
  // The two waits bracket the half second: still open after 0.45 s, closed after 0.55 s.
  runFor(0.45f);
  EXPECT_TRUE(screen_->notEnoughCash_ForCar_Dialog->activeSelf());
  runFor(0.1f);
  EXPECT_FALSE(screen_->notEnoughCash_ForCar_Dialog->activeSelf());
  EXPECT_EQ(visibleModels(), std::vector<int>{6});
  EXPECT_EQ(count("sound buttonClick"), 6 + 2);  // six steps, the buy, the back

  // Opened again, it plays forwards as it shows.
  call("PurchaseCar");
  EXPECT_EQ(dialogClip().speed, 1.0f);
  EXPECT_TRUE(
      screen_->notEnoughCash_ForCar_Dialog->getComponent<engine::ClipPlayer>()->isPlaying("ExitDialog_Show"));
}

TEST_F(CarSelectionTest, TheDialogsCloseButtonClosesItAtOnce) {
  enter();
  stepTo(1);
  call("PurchaseCar");
  // There is no step between this call and the check, so the dialog must close within the call
  // itself.
  call("DialogBackButton_OnClick");
  EXPECT_FALSE(screen_->notEnoughCash_ForCar_Dialog->activeSelf());
}

// ---- The rewarded video -----------------------------------------------------------------

TEST_F(CarSelectionTest, AVideoPaysAHundredOnceAVisit) {
  store_->setInt(keys::cash, 50);
  enter();
  store_->setInt(keys::cash, 70);  // earned elsewhere meanwhile: the reward adds to the stored cash
  call("VideoButton_OnClick");
  EXPECT_EQ(count("ad Show_RewardedVideo"), 1);

  // Counted beforehand, so the check below looks for exactly one new coin effect on the cash text.
  const int coins = static_cast<int>(screen_->playerdollar_text->transform().children().size());
  // The test reports the finished video itself. The reward of 100 goes onto the stored 70 and
  // gives 170; the 50 read on entering would have given 150.
  call("AfterVideo");
  EXPECT_EQ(stored(keys::cash), 170);
  EXPECT_EQ(cash(), 170);
  EXPECT_EQ(screen_->playerdollar_text->text, "170");
  EXPECT_FALSE(screen_->videoButton->activeSelf());
  EXPECT_EQ(count("sound coin"), 1);
  EXPECT_EQ(count("ad Load_RewardedVideo"), 1);
  EXPECT_EQ(static_cast<int>(screen_->playerdollar_text->transform().children().size()), coins + 1);

  // The next video loads and the advert listener shows the button: it is down again by the
  // frame's end, and neither a press nor a second report pays.
  screen_->videoButton->setActive(true);
  step();
  EXPECT_FALSE(screen_->videoButton->activeSelf());
  call("VideoButton_OnClick");
  call("AfterVideo");
  EXPECT_EQ(count("ad Show_RewardedVideo"), 1);
  EXPECT_EQ(stored(keys::cash), 170);
  EXPECT_EQ(count("sound coin"), 1);

  // The next visit may watch one again.
  enter();
  EXPECT_TRUE(screen_->videoButton->activeSelf());
  call("AfterVideo");
  EXPECT_EQ(stored(keys::cash), 270);
}

// ---- Leaving ------------------------------------------------------------------------------

TEST_F(CarSelectionTest, StartSavesShowsTheOverlayAndLoadsARoomHalfASecondLater) {
  // With character 1 owned, stepping to it makes the duel's number 2, and starting must keep that
  // number.
  store_->setInt(keys::car(1), 1);
  enter();
  stepTo(1);
  traced_.clear();
  call("LetsStart");
  // The whole list is compared, so the order counts and no other event may occur: the click, the
  // save, then the loading line.
  EXPECT_EQ(traced_, (std::vector<std::string>{"sound buttonClick", "save ", "log Loading"}));
  EXPECT_TRUE(screen_->loading_Image->activeSelf());
  EXPECT_TRUE(screen_->loadingScript->loadingBg->activeSelf());
  EXPECT_TRUE(visibleModels().empty());
  EXPECT_EQ(GameConstants::carNo, 2);

  // The scene is still the old one, and an empty progressSeen_ shows that the room's build has not
  // even begun.
  runFor(0.45f);
  EXPECT_EQ(currentScene(), "CarSelection");
  EXPECT_TRUE(progressSeen_.empty());
  runFor(0.2f);
  const auto& rooms = kRooms;
  EXPECT_NE(std::find(rooms.begin(), rooms.end(), currentScene()), rooms.end()) << currentScene();
  // The bar and the percentage followed the load: half of the build was 50%.
  ASSERT_EQ(progressSeen_.size(), 2u);
  EXPECT_EQ(progressSeen_.back(), "50%");
}

TEST_F(CarSelectionTest, EveryStartDrawsOneOfTheThreeRoomsAnew) {
  std::multiset<std::string> reached;
  // Fixed seeds make the 30 draws repeatable. An even draw would give about 10 to a room, so a
  // minimum of 3 leaves room for chance yet catches a room that is hardly ever drawn.
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random::seed(static_cast<std::uint64_t>(seed));
    enter();
    call("LetsStart");
    // One second covers the half-second delay and the two-step build, so the scene read next is
    // the room and not the screen being left.
    runFor(1.0f);
    reached.insert(currentScene());
  }
  for (const std::string& room : kRooms) EXPECT_GE(reached.count(room), 3u) << room;
  EXPECT_EQ(reached.size(), 30u);
  EXPECT_EQ(reached.count("CarSelection") + reached.count("MainMenu") + reached.count("Spare"), 0u);
}

TEST_F(CarSelectionTest, BackRunsTheClipsHomeSavesAndShowsTheMainMenuHalfASecondLater) {
  enter();
  auto& menuClip = *screen_->mMAnimation->state("MMAnimation");
  menuClip.speed = -1.0f;  // as the menu's own leaving left it
  call("BackButton_OnClick");

  EXPECT_EQ(count("sound buttonClick"), 1);
  EXPECT_EQ(count("save "), 1);
  // Both clips must run backwards. The loop checks the speed and the playing state together, as a
  // clip could be reversed without having been started.
  for (auto [player, name] : {std::pair{screen_->selectionAnimtion, "SelectionAnimaation"},
                              std::pair{screen_->mmCameraAnimation, "MMCameraAnimation"}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(player->state(name)->speed, -1.0f);
    EXPECT_TRUE(player->isPlaying(name));
  }
  // The menu's clip is set forwards again while its object is still hidden, so it must not be
  // playing yet. It starts when the menu is shown below.
  EXPECT_EQ(menuClip.speed, 1.0f);
  EXPECT_FALSE(screen_->mMAnimation->isPlaying());

  // At 0.45 s the selection is still up and the menu is hidden; by 0.55 s they have changed
  // places.
  runFor(0.45f);
  EXPECT_TRUE(screen_->selection_UI->activeSelf());
  EXPECT_FALSE(screen_->mainMenu_UI->activeSelf());
  runFor(0.1f);
  EXPECT_FALSE(screen_->selection_UI->activeSelf());
  EXPECT_TRUE(screen_->mainMenu_UI->activeSelf());
  EXPECT_TRUE(screen_->mMAnimation->isPlaying("MMAnimation"));  // the menu comes in by itself
  EXPECT_EQ(currentScene(), "CarSelection");
}

}  // namespace
