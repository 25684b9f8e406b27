// The scene "MainMenu" as the game builds it: nothing the player reads or presses sits under the
// advert banner, the cards sit on four pages behind a window one page wide and each press picks
// its level and frames its card, the pictures follow the picked level, the links open, the
// dialogs play their clip, and a background load of the scene reports its progress.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Widget.h"
#include "menus/LevelSelectionScript.h"
#include "menus/MainMenuScript.h"
#include "platform/Links.h"
#include "platform/TempStore.h"
#include "scenes/menus/LevelSelectionScreen.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "state/PrefsKeys.h"

namespace {

using engine::GameObject;
using engine::Rect;

// Where the menu banner shows: 336 by 280 at two reference pixels each, at the top centre.
constexpr Rect kBanner{(1920 - 672) / 2.0f, 0, 672, 560};
// The card window, one page wide at the screen's centre.
constexpr float kWindowLeft = 960 - 365, kWindowRight = 960 + 365;

// True only for a shared area, as the comparisons are strict: a button ending at x = 624 merely
// touches the banner, which starts there, and does not overlap it.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Runs the whole game session on a temporary store and drives it frame by frame. The helpers
// return references into the current scene, so none may be kept across a load().
class MainMenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 5});
    // Keeps a copy of each link the game reports, since the text arrives as a view.
    engine::setTraceSink([this](std::string_view kind, std::string_view text) {
      if (kind == "url") urls_.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink holds this fixture's pointer, so it is taken out before the session and the fixture
    // go; a later trace would otherwise write into a dead urls_.
    engine::setTraceSink({});
    session_.reset();
  }

  // The keys go into the store before the scene is loaded, so that the scene finds them there
  // while it is built.
  void load(int unlocked = 1) {
    session_->store().setInt(keys::InitialValue, 1);
    session_->store().setInt(keys::unlocklevel, unlocked);
    session_->engine().scenes().loadScene("MainMenu");
    run(0.6f);  // started, and the menu slid in
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  engine::Scene& scene() { return *session_->engine().scene(); }
  MainMenuScript& menu() { return *scene().find("MainMenu")->getComponent<MainMenuScript>(); }
  LevelSelectionScript& selection() {
    return *scene().find("LevelSelection")->getComponent<LevelSelectionScript>();
  }
  GameObject& named(const std::string& name) {
    GameObject* found = scene().find(name);
    // Throwing fails the test with the missing name, where handing back a null reference would
    // crash it.
    if (!found) throw std::runtime_error("no active " + name);
    return *found;
  }
  void toLevelSelection() {
    menu().PlayButton_OnClick();
    run(1.0f);
  }

  // What the player reads or presses on screen now, named.
  std::vector<std::pair<std::string, Rect>> readable() {
    // Lists active objects only, and texts only when they say something. An object with both a
    // button and a text gives two entries.
    std::vector<std::pair<std::string, Rect>> out;
    for (GameObject* object : scene().allObjects()) {
      if (!object->activeInHierarchy()) continue;
      if (auto* b = object->getComponent<engine::Button>()) out.emplace_back(object->name(), b->screenRect());
      if (auto* t = object->getComponent<engine::Text>(); t && !t->text.empty())
        out.emplace_back(object->name() + " \"" + t->text + "\"", t->screenRect());
    }
    return out;
  }

  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
  std::vector<std::string> urls_;
};

TEST_F(MainMenuScene, TheBannerHidesNoTitleOrButtonOnAnyScreen) {
  load();
  struct Screen {
    const char* name;
    std::function<void()> open;
  };
  const Screen screens[] = {
      {"main menu", [] {}},
      {"reward", [this] { menu().RewardButton(); }},
      {"settings", [this] { menu().SettingButton_OnClick(); }},
      {"exit", [this] { menu().ExitButton_OnClick(); }},
      {"level selection", [this] { toLevelSelection(); }},
      {"lock dialog",
       [this] {
         toLevelSelection();
         // load() left the unlock level at 1, so pressing level 2 raises the lock dialog.
         selection().PressedLeveButton_OnClick(2);
       }},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    // Each screen starts from a fresh menu, so a dialog opened by the case before cannot linger in
    // the list.
    load();
    s.open();
    run(0.5f);
    const auto shown = readable();
    // Without a minimum, a screen that failed to open and listed nothing would pass the loop
    // below.
    EXPECT_GT(shown.size(), 5u);
    for (const auto& [what, rect] : shown) {
      EXPECT_FALSE(overlaps(rect, kBanner))
          << what << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
  }
}

TEST_F(MainMenuScene, EachPageShowsItsCardsInTheWindowAndHidesTheOthersUnderTheCovers) {
  load();
  toLevelSelection();
  GameObject& strip = *selection().levelImage_Child;
  // Indexed by level - 1: levels 1 to 3 are on page 0, 4 to 6 on page 1, 7 and 8 on page 2, 9 and
  // 10 on page 3.
  const int pageOf[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3};
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    // One page is 730 wide, the same as the window (2 * 365), so the strip stands at x = 100,
    // -630, -1360 and -2090. No frame runs in between, so the rectangles must follow the transform
    // at once.
    strip.transform().setLocalPosition({100.0f - 730.0f * static_cast<float>(page), 0, 0});
    for (int level = 1; level <= 10; ++level) {
      const Rect r = named("LevelNo" + std::to_string(level)).getComponent<engine::Button>()->screenRect();
      const bool inside = r.x >= kWindowLeft && r.x + r.width <= kWindowRight;
      const bool outside = r.x + r.width <= kWindowLeft || r.x >= kWindowRight;
      // A card cut by the window's edge is neither inside nor outside, so it fails whichever page
      // is showing.
      EXPECT_TRUE(pageOf[level - 1] == page ? inside : outside) << "level " << level << " at " << r.x;
    }
  }
  // The covers reach from the window's edges to the screen's.
  const Rect left = named("CoverLeft").getComponent<engine::Image>()->screenRect();
  const Rect right = named("CoverRight").getComponent<engine::Image>()->screenRect();
  EXPECT_FLOAT_EQ(left.x, 0);
  EXPECT_FLOAT_EQ(left.x + left.width, kWindowLeft);
  // The window spans 595 to 1325, so the covers must fill 0 to 595 and 1325 to 1920 with no gap.
  EXPECT_FLOAT_EQ(right.x, kWindowRight);
  EXPECT_FLOAT_EQ(right.x + right.width, 1920);
}

TEST_F(MainMenuScene, ACardPressPicksItsLevelThenFramesThatCard) {
  // Eleven lies beyond the ten cards, so no press in the loop should meet a lock.
  load(11);
  toLevelSelection();
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    GameObject& card = named("LevelNo" + std::to_string(level));
    auto* button = card.getComponent<engine::Button>();
    // Guards the two indexed reads below. Their order matters too: the level is picked first, and
    // the frame then moves to the card.
    ASSERT_EQ(button->onClick.size(), 2u);
    EXPECT_EQ(button->onClick[0].operationName(), "PressedLeveButton_OnClick");
    EXPECT_EQ(button->onClick[1].operationName(), "ChangeHove");
    button->click();
    EXPECT_EQ(selection().levelNumber_Text->text, "Level " + std::to_string(level));
    // The frame is hung under the pressed card itself, so it has to change parent with every
    // press.
    EXPECT_EQ(selection().hover_Image->parent(), &card.transform());
  }
}

TEST_F(MainMenuScene, ThePicturesOnScreenFollowThePickedLevel) {
  load(11);
  toLevelSelection();
  named("LevelNo4").getComponent<engine::Button>()->click();
  run(0.1f);
  GameObject& big = selection().levelBig_Image->gameObject();
  GameObject& badge = selection().dayAndNight->gameObject();
  std::set<std::string> shown;
  // Collects every active picture under both holders, so one left on from the previous level would
  // show up as an extra name.
  for (GameObject* holder : {&big, &badge}) {
    for (engine::Transform* child : holder->transform().children()) {
      if (child->gameObject().activeSelf()) shown.insert(child->gameObject().name());
    }
  }
  EXPECT_EQ(shown, (std::set<std::string>{"level_4", "badge_night"}));
}

TEST_F(MainMenuScene, EveryLinkButtonOpensAWebOrStoreLink) {
  load();
  for (const char* name : {"MoreGamesButton", "RateUsButton", "FollowUsButton", "MoreAppsButton"}) {
    SCOPED_TRACE(name);
    // Empties the list so that the count of one below belongs to this button alone.
    urls_.clear();
    named(name).getComponent<engine::Button>()->click();
    ASSERT_EQ(urls_.size(), 1u);
    EXPECT_TRUE(platform::isOpenableLink(urls_[0])) << urls_[0];
  }
}

TEST_F(MainMenuScene, TheDialogsPlayTheirClipAsTheyShow) {
  load();
  for (const char* open : {"SettingButton_OnClick", "ExitButton_OnClick"}) {
    SCOPED_TRACE(open);
    // Calls the operation by its registered name, so a name missing from the script's description
    // is caught as well.
    engine::BoundCall(menu(), open)();
    GameObject* dialog =
        std::string(open) == "ExitButton_OnClick" ? menu().exit_Dialog : menu().setting_Dialog;
    EXPECT_TRUE(dialog->getComponent<engine::ClipPlayer>()->isPlaying("ExitDialog_Show"));
  }
}

TEST_F(MainMenuScene, BackFromTheLevelSelectionBringsTheMenuAndTheCameraBack) {
  load();
  GameObject& camera = named("Main Camera");
  const engine::Vec3 menuView = camera.transform().localPosition();
  toLevelSelection();
  // Shows that the camera did leave; otherwise finding it at menuView in the end would prove
  // nothing.
  EXPECT_NE(camera.transform().localPosition(), menuView);
  selection().BackButton_OnClick();
  run(2.5f);
  EXPECT_TRUE(menu().mainMenu_UI->activeSelf());
  EXPECT_EQ(camera.transform().localPosition(), menuView);
  EXPECT_EQ(named("LeftColumn").transform().localPosition().x, 0.0f) << "the menu slid back in";
}

TEST_F(MainMenuScene, ABackgroundLoadOfTheMenuReportsItsProgressOverFrames) {
  // Another scene is current first, so the menu is loaded in the background while that one is
  // running.
  session_->engine().scenes().loadScene("GamePlay");
  auto load = session_->engine().scenes().loadSceneAsync("MainMenu");
  std::set<float> seen;
  // The cap of 30 frames turns a load that never ends into a failed check and not a hang.
  for (int frame = 0; frame < 30 && !load->isDone(); ++frame) {
    session_->frame();
    if (!load->isDone()) seen.insert(load->progress());
  }
  EXPECT_TRUE(load->isDone());
  // The set drops repeats, so this asks for three different values between 0 and 0.9; a load that
  // jumps from start to end in one frame fails.
  EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 0.9f; }), 3);
}

}  // namespace
