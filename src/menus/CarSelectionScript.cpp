#include "menus/CarSelectionScript.h"

#include <string>

#include "ads/AdvertManager.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Widget.h"
#include "menus/CarSpecification.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "platform/PrefsStore.h"
#include "state/GameConstants.h"
#include "state/PrefsKeys.h"
#include "state/SceneOrder.h"
#include "state/SoundManagerScript.h"

namespace {

using S = CarSelectionScript;

// The highest valid index, one below the count; sceneFault() holds carSpecification and armyTanks
// to exactly that count.
constexpr int kLastCar = keys::kCarCount - 1;
constexpr int kVideoReward = 100;
// owned() compares for equality, so any other stored number reads as locked.
constexpr int kOwned = 1;
// One clip serves for opening and closing the dialog; the sign of its speed sets the direction.
constexpr const char* kDialogClip = "ExitDialog_Show";

// Looked up at each use and not kept, so a call goes to whichever store is active at that moment.
platform::PrefsStore& store() { return platform::PrefsStore::active(); }

// Changes the tint and nothing else: a grey arrow can still be pressed, so NextCar() and
// PreviousCar() test the index themselves.
void paint(engine::GameObject& button, engine::Color color) {
  button.getComponent<engine::Image>()->color = color;
}

// The price sits in the buy button's first child.
engine::Text& priceText(engine::GameObject& buyButton) {
  // front() needs at least one child and the dereference needs a text on it; sceneFault() tests
  // both.
  return *buyButton.transform().children().front()->gameObject().getComponent<engine::Text>();
}

// Returned by reference, so that setting speed or time acts on the state the player holds and not
// on a copy.
engine::ClipState& dialogClip(engine::GameObject& dialog) {
  return *dialog.getComponent<engine::ClipPlayer>()->state(kDialogClip);
}

}  // namespace

// The stand opens on an owned character, so the buttons are set directly here without going
// through showOwnership().
void CarSelectionScript::start() {
  // Both numbers count from 1, so index 0 is stored as 1. Later steps and purchases update carNo
  // alone.
  GameConstants::carNo = currentCar + 1;
  GameConstants::heroNo = currentCar + 1;
  loadingScript->StopLoading();
  showModel(true);
  currentCash = store().getInt(keys::cash);
  playerdollar_text->text = engine::toText(currentCash);
  // The opening character is free: with its flag written, owned() is true when the player steps
  // back to it.
  store().setInt(keys::car(currentCar), kOwned);
  buy_Button->setActive(false);
  play_Button->setActive(true);
  lockedImage->setActive(false);
  ChangeCar_Specification();
  // At index 0 there is nothing before the shown character.
  paint(*carPrev_Button, engine::Color::grey());
}

// Rewritten each frame from currentCash, so the label follows that field whichever method changed
// it.
void CarSelectionScript::update() { playerdollar_text->text = engine::toText(currentCash); }

// The advert listener shows the video button whenever a video loads, the one AfterVideo asks for
// included; once a video has paid, this screen takes it down again before the frame is drawn.
void CarSelectionScript::lateUpdate() {
  if (videoPaid_ && videoButton->activeSelf()) videoButton->setActive(false);
}

// Sound and arrow colour come before the range test, so a press at the last character still clicks
// but changes nothing else on the stand.
void CarSelectionScript::NextCar() {
  soundManager_Script->PlayAudioClip("buttonClick");
  // Right even when the press goes no further: after it the stand is past index 0, so there is a
  // character to go back to.
  paint(*carPrev_Button, engine::Color::white());
  // With a last index of 6, a press at 5 passes and steps to 6, and a press at 6 stops here.
  if (currentCar > kLastCar - 1) return;
  // showModel() acts on the model at currentCar, so the old one must be hidden before the index
  // moves. Moving it first would leave two models standing.
  showModel(false);
  ++currentCar;
  showModel(true);
  if (currentCar == kLastCar) paint(*carNext_Button, engine::Color::grey());
  ChangeCar_Specification();
  showOwnership();
}

// The mirror of NextCar(): a press at index 1 steps to 0 and greys this arrow, and a press at 0
// ends after the sound and the colour.
void CarSelectionScript::PreviousCar() {
  soundManager_Script->PlayAudioClip("buttonClick");
  paint(*carNext_Button, engine::Color::white());
  if (currentCar < 1) return;
  showModel(false);
  --currentCar;
  showModel(true);
  if (currentCar == 0) paint(*carPrev_Button, engine::Color::grey());
  ChangeCar_Specification();
  showOwnership();
}

// Reads the record through currentCar, so a step must move the index before calling this.
void CarSelectionScript::ChangeCar_Specification() {
  const CarSpecification& s = shownSpecification();
  power_Text->text = s.power;
  weight_Text->text = s.weight;
  torque_Text->text = s.torque;
  damage_Text->text = s.damage + "%";
  // Written even while the buy button is hidden for an owned character, so the price is already
  // right whenever the button shows.
  priceText(*buy_Button).text = engine::toText(s.price);
}

// Buys at once when the cash suffices; buyCar_Dailog is not opened on this path.
void CarSelectionScript::PurchaseCar() {
  soundManager_Script->PlayAudioClip("buttonClick");
  engine::Debug::log("total Cash: " + engine::toText(currentCash));
  engine::Debug::log("total Car: " + engine::toText(currentCar));
  engine::Debug::log("current car price: " + engine::toText(shownSpecification().price));
  buyOrRefuse();
}

// Expects the cash to cover the price, which buyOrRefuse() tests before calling. It works on the
// shown character: with 250 held and a price of 100, 150 is left in the field, the label and the
// store.
void CarSelectionScript::CarPurchasing_Succussful() {
  soundManager_Script->PlayAudioClip("successfullyPurchased");
  store().setInt(keys::car(currentCar), kOwned);
  // The same three switches showOwnership() makes for an owned character.
  play_Button->setActive(true);
  buy_Button->setActive(false);
  lockedImage->setActive(false);
  gameObject().scene().instantiate(unlockPaticle, unlockPaticlePostion);
  // While the character was locked, carNo stayed on the last owned one; now it may follow.
  GameConstants::carNo = currentCar + 1;
  // The balance this screen holds, not a fresh read: a video paid meanwhile is in it already.
  currentCash -= shownSpecification().price;
  playerdollar_text->text = engine::toText(currentCash);
  // Set in the store here; save() is called on leaving, in LetsStart() and BackButton_OnClick().
  store().setInt(keys::cash, currentCash);
}

// The confirmation tests the cash as the buy button does: a yes never buys into debt.
void CarSelectionScript::Yes_BuyCar_Button() {
  soundManager_Script->PlayAudioClip("buttonClick");
  buyOrRefuse();
  // Closed on either outcome; after a refusal the not-enough-cash dialog is already up.
  buyCar_Dailog->setActive(false);
}

void CarSelectionScript::No_BuyCar_Button() {
  soundManager_Script->PlayAudioClip("buttonClick");
  buyCar_Dailog->setActive(false);
}

// Closes the dialog by running its opening clip in reverse, then leaves the hiding to
// NotEnoughCashDelay().
void CarSelectionScript::NotEnoughCash_BackButton() {
  soundManager_Script->PlayAudioClip("buttonClick");
  engine::ClipState& clip = dialogClip(*notEnoughCash_ForCar_Dialog);
  clip.speed = -1.0f;
  // A backwards run has to begin at the clip's end; from time 0 there would be nothing left to
  // play.
  clip.time = clip.length();
  notEnoughCash_ForCar_Dialog->getComponent<engine::ClipPlayer>()->play(kDialogClip);
  // Hiding the dialog right here would cut the closing run off before it is seen.
  startSequence(NotEnoughCashDelay());
}

engine::Sequence CarSelectionScript::NotEnoughCashDelay() {
  co_await engine::wait(0.5f);
  // Uses the index as it stands after the wait, so it shows the character selected by then.
  showModel(true);
  notEnoughCash_ForCar_Dialog->setActive(false);
}

// Hides the dialog at once, without the closing run NotEnoughCash_BackButton() plays.
void CarSelectionScript::DialogBackButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  notEnoughCash_ForCar_Dialog->setActive(false);
}

// A second video in the same visit cannot be started here: its button stays hidden after the first.
void CarSelectionScript::VideoButton_OnClick() {
  if (videoPaid_) return;
  AdvertManager::Show_RewardedVideo();
}

// Pays once in this object's life: the flag is set before the cash changes and is not cleared
// here, so a repeated call returns at the top.
void CarSelectionScript::AfterVideo() {
  if (videoPaid_) return;
  videoPaid_ = true;
  // Adds to the stored balance and then reads it back into currentCash, so the two agree: 250
  // stored becomes 350 in both.
  store().setInt(keys::cash, store().getInt(keys::cash) + kVideoReward);
  currentCash = store().getInt(keys::cash);
  playerdollar_text->text = engine::toText(currentCash);
  gameObject().scene().instantiate(dollerParticle, &playerdollar_text->transform());
  videoButton->setActive(false);
  soundManager_Script->PlayAudioClip("coin");
  AdvertManager::Load_RewardedVideo();
}

// Characters 5 and 6 stay for buying.
void CarSelectionScript::UnlockAllCars() {
  // Index 0 is left out because start() grants it. Only the flags change here; the buttons and
  // lock mark follow at the next showOwnership(), which a step calls.
  for (int car = 1; car <= 4; ++car) store().setInt(keys::car(car), kOwned);
}

// Does not ask about ownership: the play button is shown for owned characters, and carNo keeps
// naming an owned one while a locked one is on the stand.
void CarSelectionScript::LetsStart() {
  soundManager_Script->PlayAudioClip("buttonClick");
  store().save();
  loading_Image->setActive(true);
  loadingScript->StartLoading();
  startSequence(DelayToStart(0.5f));
  showModel(false);
}

// Any of the three rooms, drawn anew on every start.
engine::Sequence CarSelectionScript::DelayToStart(float wait) {
  co_await engine::wait(wait);
  const int room = engine::Random::range(scene_order::kFirstDuelScene,
                                         scene_order::kFirstDuelScene + scene_order::kDuelSceneCount);
  co_await showLoadingProgress(*loadingScript, engine::Engine::current().scenes().loadSceneAsync(room));
  loadingScript->StopLoading();
}

void CarSelectionScript::BackButton_OnClick() {
  soundManager_Script->PlayAudioClip("buttonClick");
  selectionAnimtion->playBackwards("SelectionAnimaation");
  // The main menu's own clip runs forwards when its interface shows.
  mMAnimation->state("MMAnimation")->speed = 1.0f;
  store().save();
  mmCameraAnimation->playBackwards("MMCameraAnimation");
  // The interfaces are swapped after the wait, which leaves the reversed clips half a second on
  // screen first.
  startSequence(DelayToBack(0.5f));
}

engine::Sequence CarSelectionScript::DelayToBack(float wait) {
  co_await engine::wait(wait);
  selection_UI->setActive(false);
  mainMenu_UI->setActive(true);
}

// Indexes without a test: the steps keep currentCar between 0 and kLastCar, and sceneFault()
// requires a record for each index.
const CarSpecification& CarSelectionScript::shownSpecification() const {
  return *carSpecification[currentCar];
}

bool CarSelectionScript::owned(int car) const { return store().getInt(keys::car(car)) == kOwned; }

// Cash equal to the price is enough: 500 against 500 buys and leaves 0. It tests the same held
// balance the purchase subtracts from.
bool CarSelectionScript::canAfford() const { return currentCash >= shownSpecification().price; }

// The single place where cash decides, shared by PurchaseCar() and Yes_BuyCar_Button(), so the two
// cannot come to differ.
void CarSelectionScript::buyOrRefuse() {
  if (canAfford()) {
    CarPurchasing_Succussful();
  } else {
    openNotEnoughCash();
  }
}

// Stepping onto a locked character keeps GameConstants.carNo on the last owned one.
void CarSelectionScript::showOwnership() {
  const bool own = owned(currentCar);
  play_Button->setActive(own);
  buy_Button->setActive(!own);
  lockedImage->setActive(!own);
  // From owned index 2, which set carNo to 3, a step to a locked index 3 leaves carNo at 3.
  if (own) GameConstants::carNo = currentCar + 1;
}

void CarSelectionScript::showModel(bool shown) { armyTanks[currentCar]->setActive(shown); }

// Forwards again after a closing run backwards; set before it shows, since showing plays it.
void CarSelectionScript::openNotEnoughCash() {
  dialogClip(*notEnoughCash_ForCar_Dialog).speed = 1.0f;
  notEnoughCash_ForCar_Dialog->setActive(true);
}

namespace {

// An empty string means no fault, here and in the two functions below. The count must match
// exactly, so a list that is too long is refused as well.
std::string countFault(const char* field, std::size_t count) {
  if (count == static_cast<std::size_t>(keys::kCarCount)) return {};
  return std::string(field) + " holds " + std::to_string(count) + " entries, one per character (" +
         std::to_string(keys::kCarCount) + ") wanted";
}

// The null test comes first, so state() is not called without a player.
std::string clipFault(const char* field, engine::ClipPlayer* player, const char* clip) {
  if (!player || !player->state(clip)) return std::string(field) + " has no clip \"" + clip + "\"";
  return {};
}

// Reports the first fault it meets, so a scene with several shows them one at a time. A new
// unchecked lookup in the handlers needs its test added here.
std::string sceneFault(const S& s) {
  if (auto fault = countFault("carSpecification", s.carSpecification.size()); !fault.empty()) return fault;
  if (auto fault = countFault("armyTanks", s.armyTanks.size()); !fault.empty()) return fault;
  if (!s.unlockPaticle) return "unlockPaticle is not set";
  if (!s.dollerParticle) return "dollerParticle is not set";
  // empty() must be tested before front(), which is undefined on an empty list.
  const auto& priceHolder = s.buy_Button->transform().children();
  if (priceHolder.empty() || !priceHolder.front()->gameObject().getComponent<engine::Text>())
    return "buy_Button has no text in its first child for the price";
  if (!s.carPrev_Button->getComponent<engine::Image>()) return "carPrev_Button has no image";
  if (!s.carNext_Button->getComponent<engine::Image>()) return "carNext_Button has no image";
  if (auto fault = clipFault("notEnoughCash_ForCar_Dialog",
                             s.notEnoughCash_ForCar_Dialog->getComponent<engine::ClipPlayer>(), kDialogClip);
      !fault.empty())
    return fault;
  if (auto fault = clipFault("mMAnimation", s.mMAnimation, "MMAnimation"); !fault.empty()) return fault;
  if (auto fault = clipFault("selectionAnimtion", s.selectionAnimtion, "SelectionAnimaation"); !fault.empty())
    return fault;
  return clipFault("mmCameraAnimation", s.mmCameraAnimation, "MMCameraAnimation");
}

}  // namespace

// Fields and operations are registered under strings spelled like the members, odd spellings
// included, so renaming a member means looking at whatever uses the string. Each readOnly()
// belongs to the field just before it.
void CarSelectionScript::describe(engine::TypeBuilder<CarSelectionScript>& type) {
  type.field("soundManager_Script", &S::soundManager_Script)
      .field("loading_Image", &S::loading_Image)
      .field("loadingScript", &S::loadingScript)
      .field("carSpecification", &S::carSpecification)
      .field("armyTanks", &S::armyTanks)
      .field("unlockPaticlePostion", &S::unlockPaticlePostion)
      .field("play_Button", &S::play_Button)
      .field("buy_Button", &S::buy_Button)
      .field("carPrev_Button", &S::carPrev_Button)
      .field("carNext_Button", &S::carNext_Button)
      .field("videoButton", &S::videoButton)
      .field("playerdollar_text", &S::playerdollar_text)
      .field("mMAnimation", &S::mMAnimation)
      .field("selectionAnimtion", &S::selectionAnimtion)
      .field("mmCameraAnimation", &S::mmCameraAnimation)
      .field("selection_UI", &S::selection_UI)
      .field("mainMenu_UI", &S::mainMenu_UI)
      .field("notEnoughCash_ForCar_Dialog", &S::notEnoughCash_ForCar_Dialog)
      .field("power_Text", &S::power_Text)
      .field("weight_Text", &S::weight_Text)
      .field("torque_Text", &S::torque_Text)
      .field("damage_Text", &S::damage_Text)
      .field("lockedImage", &S::lockedImage)
      .field("buyCar_Dailog", &S::buyCar_Dailog)
      .field("currentCash", &S::currentCash)
      .readOnly()
      .field("currentCar", &S::currentCar)
      .readOnly();
  type.operation("NextCar", &S::NextCar)
      .operation("PreviousCar", &S::PreviousCar)
      .operation("PurchaseCar", &S::PurchaseCar)
      .operation("Yes_BuyCar_Button", &S::Yes_BuyCar_Button)
      .operation("No_BuyCar_Button", &S::No_BuyCar_Button)
      .operation("NotEnoughCash_BackButton", &S::NotEnoughCash_BackButton)
      .operation("DialogBackButton_OnClick", &S::DialogBackButton_OnClick)
      .operation("VideoButton_OnClick", &S::VideoButton_OnClick)
      .operation("LetsStart", &S::LetsStart)
      .operation("BackButton_OnClick", &S::BackButton_OnClick)
      .operation("AfterVideo", &S::AfterVideo)
      .operation("CarPurchasing_Succussful", &S::CarPurchasing_Succussful)
      .operation("UnlockAllCars", &S::UnlockAllCars)
      .operation("ChangeCar_Specification", &S::ChangeCar_Specification);
  type.check(sceneFault);
}
