// The level selection: lock marks from "unlocklevel", the picked level's details (number, badge, difficulty),
// card presses and the highlight of the same press, paging by a tweened strip, and Start, Back, ReSet.
#include "menus/LevelSelectionScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SilentMixer.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "menus/MenuTestKit.h"
#include "platform/Services.h"
#include "scenes/kit/SoundKit.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"
#include "support/TestScene.h"

namespace {

using Lines = std::vector<std::string>;

// 1/64 is exact in binary floating point, so adding up frames brings no rounding: 0.25 s is
// exactly 16 frames.
constexpr float kFrame = 1.0f / 64.0f;
// The number of cards, locks and pictures the scene is given. The script demands at least ten
// locks and pictures, as the last tests show.
constexpr int kLevels = 10;
const engine::Color kWhite = engine::Color::white();
const engine::Color kGrey = engine::Color::grey();
// The colours of the difficulty bands: green for Easy, amber for Medium and red for Hard.
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kAmber{240.0f / 255.0f, 184.0f / 255.0f, 0.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class LevelSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& types = engine::TypeRegistry::instance();
    types.add<LevelSelectionScript>();
    types.add<LoadingScript>();
    types.add<SoundManagerScript>();
    // Starts from a copy of the services in force and replaces only the mixer, so the fresh store
    // set up by store_ stays in use.
    platform::Services context = platform::services();
    context.mixer = &mixer_;
    services_.emplace(context);
    GameConstants::ResetToLaunchValues();
    // With level 0 the screen opens on level 1. The stored 1 below means that only the first card
    // is open unless a test says otherwise.
    GameConstants::levelNo = 0;
    store_->setInt(keys::unlocklevel, 1);
  }
  // The scope ends here, while the mixer it refers to still exists.
  void TearDown() override { services_.reset(); }

  // The selection in "MainMenu", beside a "CarSelection" that Start can load; started in the
  // first frame.
  void start() {
    engine_.scenes().setSceneList({{"MainMenu",
                                    [this](engine::Scene& s) -> engine::SceneBuild {
                                      build(s);
                                      co_return;
                                    }},
                                   {"CarSelection", [](engine::Scene& s) -> engine::SceneBuild {
                                      s.createObject("Chooser");
                                      // Yielding halfway gives the load some progress to report,
                                      // so the start test can show that the overlay does not
                                      // display it.
                                      co_yield 0.5f;
                                    }}});
    engine_.scenes().loadScene("MainMenu");
    step();
    // Drops the events of the start-up, such as the lock lines, so a test sees only what its own
    // presses cause.
    events_.take();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.step(kFrame);
  }
  // Rounds to the nearest frame: 0.55 s is 35.2 frames and runs 35, and 0.3 s is 19.2 and runs 19.
  void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::GameObject& object(engine::Scene& s, const char* name, engine::GameObject* parent = nullptr) {
    return s.createObject(name, parent);
  }

  void build(engine::Scene& s) {
    SoundManagerScript& sounds = scenes::buildSoundManager(s);
    engine::GameObject& overlayObject = object(s, "Overlay");
    overlay_ = &overlayObject.addComponent<LoadingScript>();
    overlay_->loadingBg = &object(s, "LoadingBg", &overlayObject);
    overlay_->loadingfillbar = &object(s, "Bar", overlay_->loadingBg).addComponent<engine::Image>();
    overlay_->progress = &object(s, "Percent", overlay_->loadingBg).addComponent<engine::Text>();
    // The text "as set" marks values given by the scene. Finding it later proves that the script
    // has not written there.
    overlay_->progress->text = "as set";
    overlay_->isLoadingStart = true;  // left on by the scene: the selection clears it as it starts

    l_ = &object(s, "LevelSelection").addComponent<LevelSelectionScript>();
    l_->soundManager_Script = &sounds;
    l_->loadingScript = overlay_;
    l_->mainMenu_Objects = &object(s, "MenuObjects");
    l_->mainMenu_UI = &object(s, "MenuUI");
    l_->levelSelection_UI = &object(s, "SelectionUI");
    // The dialog hangs beside the cards under the same parent, not below them, so it stays visible
    // when a locked press hides the cards.
    l_->lockDialog = &object(s, "LockDialog", l_->levelSelection_UI);
    l_->levelImage_parent = &object(s, "Cards", l_->levelSelection_UI);
    l_->levelImage_Child = &object(s, "Strip", l_->levelImage_parent);
    // The first page's position. Every expected strip position is counted from this 100, and ReSet
    // must return to it.
    l_->levelImage_Child->transform().setLocalPosition({100, 0, 0});
    // Some tests build the scene several times, so pointers to the previous scene's cards have to
    // be dropped first.
    cards_.clear();
    for (int level = 1; level <= kLevels; ++level) {
      engine::GameObject& card = object(s, ("LevelNo" + std::to_string(level)).c_str(), l_->levelImage_Child);
      // Cards are 240 apart, so level 5 sits at 1200. Having different positions, they show
      // whether the highlight is placed relative to its card.
      card.transform().setLocalPosition({static_cast<float>(level) * 240.0f, 0, 0});
      cards_.push_back(&card);
      l_->locked_Images.push_back(&object(s, "Lock", &card));
      l_->levelBig_Sprite.push_back("big_" + std::to_string(level));
    }
    l_->LevelNo1 = &cards_[0]->transform();
    l_->hover_Image = &object(s, "Hover", cards_[0]).transform();
    l_->levelBig_Image = &object(s, "BigImage").addComponent<engine::Image>();
    l_->levelBig_Image->sprite = "as set";
    l_->prevLevel_Button = &object(s, "Prev").addComponent<engine::Image>();
    l_->nextLevel_Button = &object(s, "Next").addComponent<engine::Image>();
    l_->levelNumber_Text = &object(s, "Number").addComponent<engine::Text>();
    l_->levelDifficulty_Text = &object(s, "Difficulty").addComponent<engine::Text>();
    l_->levelDifficulty_Text->text = "as set";
    // This grey belongs to none of the three bands, so an untouched difficulty can be told from a
    // written one.
    l_->levelDifficulty_Text->color = {0.3f, 0.3f, 0.3f, 1.0f};
    l_->levelNumber_Test = &object(s, "Picked").addComponent<engine::Text>();
    l_->dayImg = "day";
    l_->nightImg = "night";
    l_->dayAndNight = &object(s, "DayNight").addComponent<engine::Image>();
    // Runs last, so a test can damage one field of an otherwise complete scene before the screen
    // starts.
    if (spoil_) spoil_(*l_);
  }

  // The screen's own state, as a script reads it.
  int intState(const char* field) { return test::fieldOf<int>(*l_, field); }
  bool boolState(const char* field) { return test::fieldOf<bool>(*l_, field); }
  float stripX() { return l_->levelImage_Child->transform().localPosition().x; }
  int hiddenLocks() {
    // Counts the hidden lock images; a hidden lock marks an open card.
    int hidden = 0;
    for (engine::GameObject* lock : l_->locked_Images) hidden += lock->activeSelf() ? 0 : 1;
    return hidden;
  }
  // A finger on card `level`: its two bound calls in order.
  void pressCard(int level) {
    // The order matters: the first call decides whether the card is open, and the second moves the
    // highlight only if it was. The level must be 1 to 10, as it also indexes the cards.
    test::call(*l_, "PressedLeveButton_OnClick", level);
    test::call(*l_, "ChangeHove", cards_[static_cast<std::size_t>(level - 1)]);
  }

  test::FreshStore store_;
  test::Events events_;
  // Declared before services_, which holds its address, so the mixer also outlives the scope on
  // destruction.
  engine::SilentMixer mixer_;
  std::optional<platform::ServicesScope> services_;
  engine::Engine engine_;
  // Owned by the scene and set again by each build, so it is null until start has run.
  LevelSelectionScript* l_ = nullptr;
  LoadingScript* overlay_ = nullptr;
  std::vector<engine::GameObject*> cards_;
  std::function<void(LevelSelectionScript&)> spoil_;
};

// --- Lock marks ---------------------------------------------------------------------------------

struct LockCase {
  int stored;  // "unlocklevel"; 0 stands for a store without it
  int hidden;  // lock images hidden, from level 1 on
  int lines;   // "UNlovk level :" lines
};

class Locks : public LevelSelectionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Locks, TheStoredLevelOpensThatManyCardsAndElevenOpensAll) {
  const LockCase& c = GetParam();
  if (c.stored != 0) store_->setInt(keys::unlocklevel, c.stored);
  // A store without the key reads 0.
  if (c.stored == 0) {
    // The empty store is in force only inside this block, so the screen has to start here, before
    // the block ends.
    test::FreshStore empty;
    start();
  } else {
    start();
  }
  EXPECT_EQ(hiddenLocks(), c.hidden);
  // The count alone would not tell which locks are hidden. This checks that they are the first
  // ones, from level 1 on.
  for (int i = 0; i < c.hidden; ++i)
    EXPECT_FALSE(l_->locked_Images[static_cast<std::size_t>(i)]->activeSelf()) << i;
  EXPECT_EQ(intState("UnLockedLevelNumber"), c.stored);
}

// A stored level of 1 to 10 hides that many locks. 11 hides all ten, while 0, 12 and -3 hide none.
INSTANTIATE_TEST_SUITE_P(Unlocked, Locks,
                         ::testing::Values(LockCase{0, 0, 0}, LockCase{1, 1, 1}, LockCase{5, 5, 5},
                                           LockCase{10, 10, 10}, LockCase{11, 10, 11}, LockCase{12, 0, 0},
                                           LockCase{-3, 0, 0}),
                         [](const auto& p) {
                           // GoogleTest allows no minus sign in a test name, so -3 becomes
                           // "StoredMinus3".
                           return "Stored" + std::string(p.param.stored < 0 ? "Minus" : "") +
                                  std::to_string(p.param.stored < 0 ? -p.param.stored : p.param.stored);
                         });

TEST_F(LevelSelectionTest, EachPassWritesTheUnlockedLevelToTheLog) {
  const struct {
    int stored;
    std::size_t lines;
  } cases[] = {{1, 1}, {5, 5}, {11, 11}, {12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store_->setInt(keys::unlocklevel, c.stored);
    events_.take();
    // Loads a new scene for each case within one engine, so the screen reads the newly stored
    // level as it starts.
    test::loadScene(
        engine_, [this](engine::Scene& s) { build(s); }, "MainMenu");
    step();
    const Lines logs = events_.of("log");
    // Expects that many copies of one line: a stored 5 gives five lines, each ending in ":5", and
    // 11 gives eleven although there are ten cards. 12 gives none.
    EXPECT_EQ(logs, Lines(c.lines, "log: UNlovk level :" + std::to_string(c.stored)));
  }
}

// --- Start-up and the level's details ------------------------------------------------------------

TEST_F(LevelSelectionTest, StartHidesTheOverlayAndTheLockDialogAndShowsLevelOneForNoLevel) {
  // SetUp stored level 0, yet the number, the badge and the difficulty below are those of level 1.
  start();
  EXPECT_FALSE(overlay_->loadingBg->activeSelf());
  EXPECT_FALSE(overlay_->isLoadingStart);
  EXPECT_FALSE(l_->lockDialog->activeSelf());
  EXPECT_EQ(l_->levelNumber_Text->text, "Level 1");
  EXPECT_EQ(l_->dayAndNight->sprite, "day");
  EXPECT_EQ(l_->levelDifficulty_Text->text, "Easy");
  EXPECT_EQ(l_->levelDifficulty_Text->color, kGreen);
  EXPECT_EQ(l_->prevLevel_Button->color, kGrey);
  // The scene's own settings stay: the big picture, the highlight, the strip.
  EXPECT_EQ(l_->levelBig_Image->sprite, "as set");
  EXPECT_EQ(l_->hover_Image->parent(), l_->LevelNo1);
  EXPECT_EQ(stripX(), 100.0f);
  EXPECT_EQ(intState("currentLevelNumber"), 1);
  EXPECT_EQ(intState("ii"), 0);
  EXPECT_TRUE(boolState("readyToClick"));
  EXPECT_FALSE(boolState("needToChangeHover"));
}

// What the screen must show for a level it is entered with; no card is pressed.
struct DetailsCase {
  int level;
  const char* difficulty;
  engine::Color color;
  const char* badge;
};

class LevelDetails : public LevelSelectionTest, public ::testing::WithParamInterface<DetailsCase> {};

TEST_P(LevelDetails, ShowsTheNumberTheBadgeOfItsHalfOfTheDayAndTheColouredDifficulty) {
  const DetailsCase& c = GetParam();
  GameConstants::levelNo = c.level;  // entering with it, as from a finished duel
  start();
  EXPECT_EQ(l_->levelNumber_Text->text, "Level " + std::to_string(c.level));
  EXPECT_EQ(l_->dayAndNight->sprite, c.badge);
  EXPECT_EQ(l_->levelDifficulty_Text->text, c.difficulty);
  EXPECT_EQ(l_->levelDifficulty_Text->color, c.color);
}

// The cases sit around the band edges: 3 is still Easy, 4 and 6 are Medium, 7 is Hard. The badge
// follows parity, also outside the bands: odd 11 gives "day" and even -2 gives "night".
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelDetails,
    ::testing::Values(DetailsCase{1, "Easy", kGreen, "day"}, DetailsCase{2, "Easy", kGreen, "night"},
                      DetailsCase{3, "Easy", kGreen, "day"}, DetailsCase{4, "Medium", kAmber, "night"},
                      DetailsCase{6, "Medium", kAmber, "night"}, DetailsCase{7, "Hard", kRed, "day"},
                      DetailsCase{10, "Hard", kRed, "night"},
                      // No band: the difficulty stays as the scene set it.
                      DetailsCase{11, "as set", {0.3f, 0.3f, 0.3f, 1.0f}, "day"},
                      DetailsCase{-2, "as set", {0.3f, 0.3f, 0.3f, 1.0f}, "night"}),
    [](const auto& p) { return "Level" + std::to_string(p.index); });

// --- Card presses and the highlight -------------------------------------------------------------

TEST_F(LevelSelectionTest, ALockedCardOpensTheLockDialogHidesTheCardsAndLeavesTheHighlight) {
  start();  // level 1 open
  pressCard(2);
  // One click for the two calls of a press, so moving the highlight makes no sound of its own.
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_TRUE(l_->lockDialog->activeSelf());
  EXPECT_FALSE(l_->levelImage_parent->activeSelf());
  EXPECT_FALSE(boolState("needToChangeHover"));
  EXPECT_EQ(l_->hover_Image->parent(), l_->LevelNo1);
  // The refused level must not become the picked one, or Start would record a locked level.
  EXPECT_EQ(intState("currentLevelNumber"), 1);
  EXPECT_EQ(l_->levelBig_Image->sprite, "as set");
  EXPECT_EQ(l_->levelNumber_Text->text, "Level 1");

  // Confirming has to bring the cards back as well as close the dialog, since the locked press hid
  // them.
  test::call(*l_, "Locked_OKBUtton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_FALSE(l_->lockDialog->activeSelf());
  EXPECT_TRUE(l_->levelImage_parent->activeSelf());
}

TEST_F(LevelSelectionTest, AnOpenCardIsPickedWithItsPictureAndTheHighlightMovesOntoIt) {
  store_->setInt(keys::unlocklevel, 5);
  start();
  // The card and the highlight are put at odd places on purpose. The highlight must end at zero
  // relative to its new card, wherever the card is.
  cards_[4]->transform().setLocalPosition({999, 5, 0});
  l_->hover_Image->setLocalPosition({3, 4, 0});
  pressCard(5);
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(intState("currentLevelNumber"), 5);
  EXPECT_TRUE(boolState("needToChangeHover"));
  EXPECT_EQ(l_->levelBig_Image->sprite, "big_5");
  // The picked level is shown twice: here as the bare number, and in the other text as "Level 5".
  EXPECT_EQ(l_->levelNumber_Test->text, "5");
  EXPECT_EQ(l_->levelNumber_Text->text, "Level 5");
  EXPECT_EQ(l_->levelDifficulty_Text->text, "Medium");
  EXPECT_EQ(l_->dayAndNight->sprite, "day");
  EXPECT_EQ(l_->hover_Image->parent(), &cards_[4]->transform());
  EXPECT_EQ(l_->hover_Image->localPosition(), (engine::Vec3{0, 0, 0}));

  // A locked press after it keeps the frame on the last open card.
  pressCard(6);
  EXPECT_EQ(l_->hover_Image->parent(), &cards_[4]->transform());
}

TEST_F(LevelSelectionTest, ANumberNoCardCarriesChangesNoPicture) {
  // With 11 stored, level 11 passes as unlocked and gets as far as the picture, for which the list
  // has only ten entries.
  store_->setInt(keys::unlocklevel, 11);
  start();
  test::call(*l_, "PressedLeveButton_OnClick", 11);
  EXPECT_EQ(l_->levelBig_Image->sprite, "as set");
  EXPECT_EQ(l_->levelNumber_Text->text, "Level 11");
  test::call(*l_, "PressedLeveButton_OnClick", 0);
  EXPECT_EQ(l_->levelBig_Image->sprite, "as set");
  // A press with 0 is still taken as the picked level; only the picture stays as it was.
  EXPECT_EQ(intState("currentLevelNumber"), 0);
}

// --- Paging -------------------------------------------------------------------------------------

TEST_F(LevelSelectionTest, FourNextPressesReachTheLastPageWithThreeSlidesOf730) {
  start();
  // Each slide moves the strip by 730 from its start at 100: 100 - 730 = -630, then -1360, then
  // -2090.
  const float expected[] = {-630, -1360, -2090};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    test::call(*l_, "NextButton_OnClick");
    EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
    EXPECT_EQ(intState("ii"), page);
    // The flag stays false until the slide ends; it is what makes presses during a slide do
    // nothing but click and colour.
    EXPECT_FALSE(boolState("readyToClick"));
    EXPECT_EQ(l_->prevLevel_Button->color, kWhite);
    EXPECT_EQ(l_->nextLevel_Button->color, page == 3 ? kGrey : kWhite) << "grey on the last page";
    run(0.25f);
    // Halfway through, 365 of the 730 are still to go. A frame moves the strip about 22.8, so 12
    // allows a little over half a frame and would still catch an eased curve.
    EXPECT_NEAR(stripX(), expected[page - 1] + 365.0f, 12.0f) << "half way, linearly";
    // Brings the total to 35 frames, just past the 32 of the half-second slide, so the position
    // must now be exact.
    run(0.3f);
    EXPECT_EQ(stripX(), expected[page - 1]);
    EXPECT_EQ(events_.take(), Lines{"log: making it click"});
    EXPECT_TRUE(boolState("readyToClick"));
  }
  // Set to grey so that white afterwards can only come from the fourth press, which colours the
  // arrow but does not slide.
  l_->prevLevel_Button->color = kGrey;
  test::call(*l_, "NextButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(l_->prevLevel_Button->color, kWhite);
  EXPECT_EQ(intState("ii"), 3);
  run(0.6f);
  EXPECT_EQ(stripX(), -2090.0f);
  // No closing line in the log means that no slide was started at all.
  EXPECT_TRUE(events_.take().empty());
}

TEST_F(LevelSelectionTest, APressDuringASlideOnlyClicksAndColours) {
  start();
  test::call(*l_, "NextButton_OnClick");
  // 13 frames into a slide of 32, so the next presses arrive while the strip is moving.
  run(0.2f);
  events_.take();
  l_->prevLevel_Button->color = kGrey;
  test::call(*l_, "NextButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(l_->prevLevel_Button->color, kWhite);
  test::call(*l_, "PreviousButton_OnClick");
  EXPECT_EQ(l_->nextLevel_Button->color, kWhite);
  EXPECT_EQ(intState("ii"), 1);
  // The total is now 39 frames, past the end of the first slide but not of one restarted at the
  // second press, which would need 45.
  run(0.4f);
  EXPECT_EQ(stripX(), -630.0f) << "one slide, not restarted";
  EXPECT_EQ(events_.of("log"), Lines{"log: making it click"});
}

TEST_F(LevelSelectionTest, PreviousMirrorsNextBackToTheFirstPage) {
  start();
  for (int i = 0; i < 3; ++i) {
    test::call(*l_, "NextButton_OnClick");
    run(0.55f);
  }
  for (int page = 2; page >= 0; --page) {
    SCOPED_TRACE(page);
    // Made grey by hand, so each pass proves that the press itself whitens the next arrow.
    l_->nextLevel_Button->color = kGrey;
    test::call(*l_, "PreviousButton_OnClick");
    EXPECT_EQ(l_->nextLevel_Button->color, kWhite);
    EXPECT_EQ(intState("ii"), page);
    EXPECT_EQ(l_->prevLevel_Button->color, page == 0 ? kGrey : kWhite);
    run(0.55f);
    // Page 2 lies at -1360, page 1 at -630 and page 0 back at the starting 100.
    EXPECT_EQ(stripX(), 100.0f - 730.0f * static_cast<float>(page));
  }
  events_.take();
  // A press on the first page clicks but keeps the page at 0 and leaves the screen ready for
  // another press.
  test::call(*l_, "PreviousButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(intState("ii"), 0);
  EXPECT_TRUE(boolState("readyToClick"));
}

// --- Start, Back and ReSet ----------------------------------------------------------------------

TEST_F(LevelSelectionTest, StartRecordsThePickedLevelSavesAndLoadsTheCharacterScreenTwoSecondsLater) {
  store_->setInt(keys::unlocklevel, 3);
  start();
  pressCard(3);
  events_.take();
  test::call(*l_, "StartButton_OnClick");
  // The order is part of the check: the click, the loading line, then the save.
  EXPECT_EQ(events_.take(), (Lines{"sound: buttonClick", "log: Loading", "save: "}));
  EXPECT_EQ(GameConstants::levelNo, 3);
  EXPECT_TRUE(GameConstants::goingToLevelSelection);
  EXPECT_TRUE(overlay_->loadingBg->activeSelf());
  EXPECT_EQ(overlay_->loadingfillbar->fillAmount, 0.0f);

  // 125 frames are about 1.95 s, just short of the two-second delay, so the old scene must still
  // be there.
  run(1.95f);
  EXPECT_EQ(engine_.scene()->name(), "MainMenu");
  // No progress display: the bar stays empty and the text as the scene set it, to the swap.
  while (engine_.scene()->name() == "MainMenu" && engine::Time::time() < 10.0) {
    EXPECT_EQ(overlay_->loadingfillbar->fillAmount, 0.0f);
    EXPECT_EQ(overlay_->progress->text, "as set");
    step();
  }
  EXPECT_EQ(engine_.scene()->name(), "CarSelection");
}

TEST_F(LevelSelectionTest, StartRecordsTheStartUpLevelWhenNoCardWasPressed) {
  GameConstants::levelNo = 4;  // even a locked one, as it came in
  start();
  // Changed after the screen has started: Start must write back the 4 it took at start-up, not
  // leave the 9.
  GameConstants::levelNo = 9;
  test::call(*l_, "StartButton_OnClick");
  EXPECT_EQ(GameConstants::levelNo, 4);
}

TEST_F(LevelSelectionTest, BackShowsTheOverlayForOneAndAHalfSecondsThenTheMainMenu) {
  start();
  // Both menu objects are hidden first, so finding them active later proves that Back showed them.
  l_->mainMenu_Objects->setActive(false);
  l_->mainMenu_UI->setActive(false);
  test::call(*l_, "BackButton_OnClick");
  EXPECT_EQ(events_.take(), (Lines{"sound: buttonClick", "log: Loading"}));
  EXPECT_TRUE(overlay_->isLoadingStart);
  // The checks bracket the one and a half seconds: 93 frames are about 1.45 s, and 6 more make
  // about 1.55 s.
  run(1.45f);
  EXPECT_TRUE(overlay_->isLoadingStart);
  EXPECT_TRUE(l_->levelSelection_UI->activeSelf());
  run(0.1f);
  EXPECT_FALSE(overlay_->isLoadingStart);
  EXPECT_FALSE(overlay_->loadingBg->activeSelf());
  EXPECT_TRUE(l_->mainMenu_Objects->activeSelf());
  EXPECT_TRUE(l_->mainMenu_UI->activeSelf());
  EXPECT_FALSE(l_->levelSelection_UI->activeSelf());
  EXPECT_TRUE(events_.take().empty()) << "no save, no load";
  EXPECT_EQ(engine_.scene()->name(), "MainMenu");
}

TEST_F(LevelSelectionTest, ReSetReturnsToTheFirstPageAndLevelOne) {
  // Opens all ten cards, so the press on card 8 below really changes the level, the picture and
  // the highlight that ReSet must undo.
  store_->setInt(keys::unlocklevel, 11);
  start();
  test::call(*l_, "NextButton_OnClick");
  run(0.55f);
  pressCard(8);
  test::call(*l_, "ReSet");
  EXPECT_EQ(intState("ii"), 0);
  EXPECT_EQ(l_->levelImage_Child->transform().localPosition(), (engine::Vec3{100, 0, 0}));
  EXPECT_EQ(l_->prevLevel_Button->color, kGrey);
  EXPECT_EQ(l_->nextLevel_Button->color, kWhite);
  // Start-up leaves the scene's own picture alone, but ReSet does set the picture of level 1.
  EXPECT_EQ(l_->levelBig_Image->sprite, "big_1");
  EXPECT_EQ(l_->hover_Image->parent(), l_->LevelNo1);
  EXPECT_EQ(l_->hover_Image->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(intState("currentLevelNumber"), 1);
  EXPECT_EQ(l_->levelNumber_Text->text, "Level 1");
  EXPECT_EQ(l_->levelDifficulty_Text->text, "Easy");
}

// --- What the scene must give it ----------------------------------------------------------------

TEST_F(LevelSelectionTest, ListsShorterThanTheTenLevelsFailTheBuild) {
  // Each case damages one list and names the exact message expected. Removing one of ten locks
  // leaves 9, and the emptied lock is reported by its index counted from 0.
  const struct {
    const char* what;
    std::function<void(LevelSelectionScript&)> spoil;
    const char* error;
  } cases[] = {
      {"locks", [](LevelSelectionScript& l) { l.locked_Images.pop_back(); },
       "SCENE MainMenu: LevelSelectionScript.locked_Images holds 9 entries, fewer than the 10 levels"},
      {"pictures", [](LevelSelectionScript& l) { l.levelBig_Sprite.resize(2); },
       "SCENE MainMenu: LevelSelectionScript.levelBig_Sprite holds 2 entries, fewer than the 10 levels"},
      {"an empty lock", [](LevelSelectionScript& l) { l.locked_Images[3] = nullptr; },
       "SCENE MainMenu: LevelSelectionScript.locked_Images[3] is not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // build calls this after filling the fields, so the damaged list is the only thing wrong with
    // the scene.
    spoil_ = c.spoil;
    try {
      start();
      // Reached only if nothing was thrown. Without it, a scene that starts despite the damage
      // would pass unnoticed.
      ADD_FAILURE() << "built";
    } catch (const engine::SceneError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST_F(LevelSelectionTest, ItsOwnStateCanBeReadButNotSetFromOutside) {
  // The comma operator runs start first and only then reads l_, which is null until the scene is
  // built.
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*(start(), l_));
  for (const char* field :
       {"currentLevelNumber", "UnLockedLevelNumber", "ii", "readyToClick", "needToChangeHover"}) {
    SCOPED_TRACE(field);
    // Stops the test on an unknown field name, since the next line dereferences the result.
    ASSERT_NE(type.field(field), nullptr);
    EXPECT_TRUE(type.field(field)->readOnly);
  }
  // The counterpart: a field the scene has to fill must stay writable, so read-only is not simply
  // reported for everything.
  EXPECT_FALSE(type.field("levelImage_Child")->readOnly);
}

}  // namespace
