// The "CarSelection" scene as the game builds it: the duel's seven characters on the stand with
// records whose price rises with strength, clips that end where the scene puts things, Back to
// the scene's main menu and Play back again, the lock mark's question, and the effects that
// clean up after themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdvertEventListener.h"
#include "app/GameSession.h"
#include "duel/GamePlay_Script.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "menus/CarSpecification.h"
#include "menus/LoadingScript.h"
#include "platform/TempStore.h"
#include "scenes/kit/Characters.h"
#include "scenes/menus/CarShowroom.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;

using test::all;

// "" is the object itself, "A/B" its child A's child B, as clips name what they drive.
GameObject* below(GameObject& root, const std::string& path) {
  // Walks one path segment per pass. For "A/B" the first slash is at 1, so it looks up "A" and
  // moves on to index 2, then looks up "B". An empty path never enters the loop and gives the root
  // itself, and a name that is not found ends the walk with null.
  engine::Transform* at = &root.transform();
  std::size_t from = 0;
  while (at && from < path.size()) {
    // With no slash left, find gives npos, which the minimum cuts to the path's length. The last
    // segment then runs to the end, and from lands one past it, which stops the loop.
    const std::size_t slash = std::min(path.find('/', from), path.size());
    at = at->find(path.substr(from, slash - from));
    from = slash + 1;
  }
  return at ? &at->gameObject() : nullptr;
}

// Any property other than X or Y reads as z, so callers must first sort out the non-position ones
// with isPosition.
float positionOn(GameObject& object, engine::ClipProperty property) {
  const engine::Vec3 p = object.transform().localPosition();
  return property == engine::ClipProperty::PositionX   ? p.x
         : property == engine::ClipProperty::PositionY ? p.y
                                                       : p.z;
}

bool isPosition(engine::ClipProperty property) {
  return property == engine::ClipProperty::PositionX || property == engine::ClipProperty::PositionY ||
         property == engine::ClipProperty::PositionZ;
}

// Each test gets its own store and session, with the scene already loaded. A test that needs other
// saved values writes them to the store and loads the scene again.
class CarSelectionScene : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameTypes();
    session_ =
        std::make_unique<app::GameSession>(app::SessionOptions{store_.file(), scenes::gameScenes(), 11});
    session_->engine().scenes().loadScene("CarSelection");
  }
  void TearDown() override { session_.reset(); }

  // Plays whole frames until their summed time reaches the given seconds, so it can run slightly
  // over but not under.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += app::GameSession::kFrameSeconds) session_->frame();
  }
  // Looked up on each call, as are the helpers below, so they follow the session when a test loads
  // another scene. A reference kept from before a load does not.
  engine::Scene& scene() { return *session_->engine().scene(); }
  CarSelectionScript& screen() { return *all<CarSelectionScript>(scene()).front(); }
  CarShowroom& showroom() { return *all<CarShowroom>(scene()).front(); }
  GameObject& camera() { return *scene().find("Main Camera"); }

  // Declared ahead of the session so that it is destroyed after it: the session is opened on this
  // store's file.
  platform::TempStore store_;
  std::unique_ptr<app::GameSession> session_;
};

TEST_F(CarSelectionScene, HoldsOneScreenWiredToTheListenerTheOverlayAndTheSevenCharacters) {
  // Asserted rather than expected, because screen() and the checks below take front() of these
  // lists.
  ASSERT_EQ(all<CarSelectionScript>(scene()).size(), 1u);
  ASSERT_EQ(all<AdvertEventListener>(scene()).size(), 1u);
  EXPECT_EQ(all<AdvertEventListener>(scene()).front()->carSelectionScript, &screen());
  EXPECT_EQ(all<LoadingScript>(scene()).size(), 1u);
  EXPECT_EQ(screen().loadingScript, all<LoadingScript>(scene()).front());
  EXPECT_EQ(showroom().selection, &screen());

  const auto looks = scenes::characterLooks();
  ASSERT_EQ(screen().armyTanks.size(), looks.size());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(i);
    GameObject& model = *screen().armyTanks[i];
    EXPECT_FALSE(model.activeSelf());  // until the screen shows it
    // One index ties together the model, its record and its look. The record is a component of the
    // model itself, and the screen's list must point at that very component.
    EXPECT_EQ(model.getComponent<CarSpecification>(), screen().carSpecification[i]);
    EXPECT_EQ(screen().carSpecification[i]->name, looks[i].name);
    EXPECT_NE(model.getComponent<engine::Animator>(), nullptr);
  }
  // The dialogs wait hidden, each with the clip it plays as it shows.
  for (GameObject* dialog : {screen().notEnoughCash_ForCar_Dialog, screen().buyCar_Dailog}) {
    EXPECT_FALSE(dialog->activeSelf()) << dialog->name();
    const auto* clips = dialog->getComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr) << dialog->name();
    EXPECT_TRUE(clips->playAutomatically);
  }
  EXPECT_FALSE(screen().mainMenu_UI->activeSelf());
  EXPECT_FALSE(screen().loading_Image->activeSelf());
}

// The first character is the player's from the start; every other costs more the harder it hits.
TEST_F(CarSelectionScene, PricesRiseWithStrength) {
  // A copy of the pointers, so the sort below leaves the screen's own order alone.
  std::vector<const CarSpecification*> records(screen().carSpecification.begin(),
                                               screen().carSpecification.end());
  // Must be checked before the sort, while the front is still the first character and not the
  // weakest one.
  EXPECT_EQ(records.front()->price, 0);
  // Power is held as text and has to be compared as a number: as strings, "100" would sort before
  // "95".
  std::sort(records.begin(), records.end(), [](const CarSpecification* a, const CarSpecification* b) {
    return std::stoi(a->power) < std::stoi(b->power);
  });
  // Neighbours must differ strictly, so two equal prices fail. The free character also has to come
  // out weakest, since anything sorted before it would need a price below 0.
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_GT(records[i]->price, records[i - 1]->price)
        << records[i]->name << " after " << records[i - 1]->name;
    EXPECT_GT(std::stoi(records[i]->damage), std::stoi(records[i - 1]->damage)) << records[i]->name;
  }
}

// Each clip's end is where the builder put what it drives: the selection slides in to its
// places, the camera comes forward to the selection's view, the menu settles where it belongs.
TEST_F(CarSelectionScene, EveryClipEndsWhereTheSceneStands) {
  const std::pair<engine::ClipPlayer*, const char*> clips[] = {
      {screen().selectionAnimtion, "SelectionAnimaation"},
      {screen().mMAnimation, "MMAnimation"},
      {screen().mmCameraAnimation, "MMCameraAnimation"}};
  for (const auto& [player, name] : clips) {
    SCOPED_TRACE(name);
    const engine::ClipState* state = player->state(name);
    ASSERT_NE(state, nullptr);
    // No frame has been run since SetUp loaded the scene, so the positions compared here are the
    // builder's and not ones a clip has already moved. Curves that drive something other than a
    // position are passed over.
    for (const engine::PropertyCurve& curve : state->clip->curves) {
      if (!isPosition(curve.property)) continue;
      GameObject* target = below(player->gameObject(), curve.path);
      ASSERT_NE(target, nullptr) << curve.path;
      EXPECT_FLOAT_EQ(positionOn(*target, curve.property), curve.keys.back().value)
          << curve.path << " " << engine::clipPropertyName(curve.property);
    }
  }
}

TEST_F(CarSelectionScene, BackShowsTheScenesMainMenuAndPlayBringsTheSelectionBack) {
  // Lets the entry clips finish first, because this view is later compared for exact equality.
  run(1.0f);
  const engine::Vec3 selectionView = camera().transform().localPosition();
  screen().BackButton_OnClick();
  run(1.0f);
  EXPECT_FALSE(screen().selection_UI->activeSelf());
  EXPECT_TRUE(screen().mainMenu_UI->activeSelf());
  // Back swaps panels within the scene and does not load another one.
  EXPECT_EQ(scene().name(), "CarSelection");
  const engine::Vec3 menuView = camera().transform().localPosition();
  EXPECT_LT(menuView.z, selectionView.z) << "the camera steps back for the menu";

  // The second round starts from a menu that was itself reached after a Play, so it shows that the
  // clips can be played again and do not drift.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    showroom().PlayButton_OnClick();
    run(1.0f);
    EXPECT_TRUE(screen().selection_UI->activeSelf());
    EXPECT_FALSE(screen().mainMenu_UI->activeSelf());
    EXPECT_EQ(camera().transform().localPosition().z, selectionView.z);
    // Slid back in, not out again: the groups are at their places.
    EXPECT_EQ(below(*screen().selection_UI, "TopBar")->transform().localPosition().y, 0.0f);
    screen().BackButton_OnClick();
    run(1.0f);
    EXPECT_TRUE(screen().mainMenu_UI->activeSelf());
    EXPECT_EQ(camera().transform().localPosition().z, menuView.z);
  }
}

// The lock mark asks first; the answer buys only what the cash covers.
TEST_F(CarSelectionScene, TheLockMarkAsksBeforeUnlockingAndYesNeedsTheCash) {
  // One short of the price of 300 asserted below, the closest balance that must still be refused.
  session_->store().setInt(keys::cash, 299);
  // SetUp loaded the scene before the cash was written, so it is loaded again with the new balance
  // in the store.
  session_->engine().scenes().loadScene("CarSelection");
  run(0.2f);
  screen().NextCar();
  ASSERT_TRUE(screen().lockedImage->activeSelf());
  const int price = screen().carSpecification[1]->price;
  // Asserted because the balances, the question's text and the sums below all rest on this price.
  ASSERT_EQ(price, 300);

  // Goes through the mark's own button, so its wiring to the question is tested too.
  screen().lockedImage->getComponent<engine::Button>()->click();
  EXPECT_TRUE(screen().buyCar_Dailog->activeSelf());
  EXPECT_EQ(showroom().unlockQuestion->text, "Unlock TRUCKER for 300 cash?");
  screen().Yes_BuyCar_Button();
  EXPECT_FALSE(screen().buyCar_Dailog->activeSelf());
  EXPECT_TRUE(screen().notEnoughCash_ForCar_Dialog->activeSelf());
  // A refused purchase must leave both the cash and the ownership flag as they were.
  EXPECT_EQ(session_->store().getInt(keys::cash), 299);
  EXPECT_NE(session_->store().getInt(keys::car(1)), 1);

  screen().DialogBackButton_OnClick();
  session_->store().setInt(keys::cash, 300);
  // The reward has to build on the stored cash: 300 + 100 - 300 leaves the 100 expected below,
  // while adding it to the earlier 299 would leave 99.
  screen().AfterVideo();  // the screen's balance: 400
  screen().lockedImage->getComponent<engine::Button>()->click();
  screen().Yes_BuyCar_Button();
  EXPECT_EQ(session_->store().getInt(keys::car(1)), 1);
  EXPECT_EQ(session_->store().getInt(keys::cash), 100);
  EXPECT_TRUE(screen().play_Button->activeSelf());
}

TEST_F(CarSelectionScene, PurchaseAndRewardEffectsPlayAndGo) {
  session_->store().setInt(keys::cash, 1000);
  session_->engine().scenes().loadScene("CarSelection");
  run(0.2f);
  screen().NextCar();
  screen().PurchaseCar();
  screen().AfterVideo();
  auto childNamed = [](engine::Transform& parent, const char* name) { return parent.find(name) != nullptr; };
  // Checked with no frame in between, so both effects must exist as soon as the calls return.
  EXPECT_TRUE(childNamed(*screen().unlockPaticlePostion, "UnlockBurst"));
  EXPECT_TRUE(childNamed(screen().playerdollar_text->transform(), "CoinBurst"));
  run(2.0f);
  EXPECT_FALSE(childNamed(*screen().unlockPaticlePostion, "UnlockBurst"));
  EXPECT_FALSE(childNamed(screen().playerdollar_text->transform(), "CoinBurst"));
}

TEST_F(CarSelectionScene, StartTakesTheShownOwnedCharacterIntoADuelRoom) {
  // Keys count from 0, so this is the third character, reached by two steps from the first.
  session_->store().setInt(keys::car(2), 1);
  session_->engine().scenes().loadScene("CarSelection");
  run(0.2f);
  screen().NextCar();
  screen().NextCar();
  screen().LetsStart();
  run(1.5f);
  // scene() now has to be the duel room, as the match script is looked up there.
  auto& match = *all<GamePlay_Script>(scene()).front();
  // The chosen number counts from 1 while Cars counts from 0, so 3 here goes with Cars[2] below.
  EXPECT_EQ(GameConstants::carNo, 3);
  EXPECT_TRUE(match.Cars[2]->activeSelf());
}

}  // namespace
