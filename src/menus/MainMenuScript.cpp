#include "menus/MainMenuScript.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/AdvertManager.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Widget.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/PrefsStore.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"

namespace {

constexpr std::string_view kMenuClip = "MMAnimation";
constexpr std::string_view kSelectionClip = "SelectionAnimaation";
constexpr std::string_view kCameraClip = "MMCameraAnimation";
constexpr std::string_view kDialogClip = "ExitDialog_Show";
constexpr int kReward = 1000;
// The full list of names SteeringModeButton_OnClick accepts; a new mode has to be added here
// before it can be stored.
constexpr std::array<std::string_view, 3> kSteeringModes = {"buttons", "wheel", "tilt"};

platform::PrefsStore& store() { return platform::PrefsStore::active(); }

// The switches show their setting in their image: white on, grey off.
void paint(engine::Button& button, bool on) {
  button.gameObject().getComponent<engine::Image>()->color =
      on ? engine::Color::white() : engine::Color::grey();
}

engine::ClipPlayer& dialogClips(engine::GameObject& dialog) {
  return *dialog.getComponent<engine::ClipPlayer>();
}

// What the scene check asks of a clip player field: that it holds the clip the menu plays.
std::string clipFault(const char* field, engine::ClipPlayer* player, std::string_view clip) {
  // An empty string means nothing to report. An unset player gives that too, so a message appears
  // only for a player that is set but lacks the clip.
  if (!player || player->state(clip)) return {};
  return std::string(field) + " holds no clip \"" + std::string(clip) + "\"";
}

std::string dialogFault(const char* field, engine::GameObject* dialog) {
  if (!dialog) return {};
  auto* player = dialog->getComponent<engine::ClipPlayer>();
  // Reported here because clipFault takes a null player as nothing to report, and a dialog without
  // a player would pass unnoticed.
  if (!player) return std::string(field) + " has no clip player";
  return clipFault(field, player, kDialogClip);
}

std::string switchFault(const char* field, engine::Button* button) {
  // Covers what paint() relies on: it uses the button's image without testing for one.
  if (!button || button->gameObject().getComponent<engine::Image>()) return {};
  return std::string(field) + " has no image to show its setting";
}

}  // namespace

void MainMenuScript::start() {
  exit_Dialog->setActive(false);
  InitialValues();
}

void MainMenuScript::update() {
  // A device's back key leaves the game at once, whatever dialog is open or not.
  if (engine::Input::backKeyDown()) Yes_ExitButton_OnClick();
}

void MainMenuScript::InitialValues() {
  platform::PrefsStore& prefs = store();
  // InitialValue marks a store that has been set up. It reads as 0 when missing, and the list
  // below writes 1, so later starts skip the block and keep the player's cash, levels and
  // settings.
  if (prefs.getInt(keys::InitialValue, 0) == 0) {
    // The starting progress, in the order the game has always written it; no save follows.
    const std::array<std::pair<std::string, int>, 8> firstLaunch = {{
        {keys::car(0), 1},
        {std::string(keys::cash), 100},
        {std::string(keys::InitialValue), 1},
        {std::string(keys::unlocklevel), 1},
        {std::string(keys::revive), 0},
        {std::string(keys::score), 0},
        {std::string(keys::Sound), 1},
        {std::string(keys::viberation), 1},
    }};
    for (const auto& [key, value] : firstLaunch) prefs.setInt(key, value);
  }
  // Read after the block above, so a first launch already finds Sound at 1 and gets a white switch
  // and audible menu. Only 1 counts as on; with 0 the switch turns grey and the audio is muted.
  const bool soundOn = prefs.getInt(keys::Sound) == 1;
  paint(*sound_btn, soundOn);
  audioSource->setMute(!soundOn);
  paint(*viberation_btn, prefs.getInt(keys::viberation) == 1);
}

void MainMenuScript::PlayButton_OnClick() {
  click();
  // The selection's own clip plays forwards when its interface shows.
  selectionAnimation->state(kSelectionClip)->speed = 1.0f;
  mmCameraAnimation->state(kCameraClip)->speed = 1.0f;
  // The menu leaves by its own clip run in reverse while the camera's clip runs forwards;
  // PlayDelay swaps the two interfaces once this has had time to show.
  mMAnimation->playBackwards(kMenuClip);
  mmCameraAnimation->play(kCameraClip);
  startSequence(PlayDelay());
}

engine::Sequence MainMenuScript::PlayDelay() {
  // Hiding the menu without this half second would cut off the clip that PlayButton_OnClick has
  // just started backwards.
  co_await engine::wait(0.5f);
  mainMenu_UI->setActive(false);
  selection_UI->setActive(true);
}

void MainMenuScript::SettingButton_OnClick() {
  click();
  openDialog(*setting_Dialog);
}

void MainMenuScript::Back_SettingButton_OnClick() {
  click();
  closeDialog(*setting_Dialog);
}

void MainMenuScript::ExitButton_OnClick() {
  click();
  // Nothing is read back from the advert call, so the dialog opens below whatever comes of it.
  AdvertManager::Show_interstitial(AdvertManager::interstitial_MM);
  openDialog(*exit_Dialog);
}

void MainMenuScript::Yes_ExitButton_OnClick() {
  engine::Debug::log("*** Application Quit ***");
  click();
  // The back key comes here without passing through ExitButton_OnClick, so the dialog may still be
  // hidden at this point.
  exit_Dialog->setActive(true);
  platform::device().quit();
}

void MainMenuScript::No_ExitButton_OnClick() {
  click();
  closeDialog(*exit_Dialog);
}

// A dialog's clip player plays "ExitDialog_Show" by itself when the dialog shows: opening only
// turns it forwards.
void MainMenuScript::openDialog(engine::GameObject& dialog) {
  // The speed has to be set before the dialog is activated, because showing it is what starts the
  // clip.
  dialogClips(dialog).state(kDialogClip)->speed = 1.0f;
  dialog.setActive(true);
}

void MainMenuScript::closeDialog(engine::GameObject& dialog) {
  // The dialog stays active while its clip runs backwards, since hiding it now would remove it
  // before the closing could be seen; DailogDelay hides it a second later.
  dialogClips(dialog).playBackwards(kDialogClip);
  startSequence(DailogDelay());
}

// Either close button closes both dialogs.
engine::Sequence MainMenuScript::DailogDelay() {
  co_await engine::wait(1.0f);
  setting_Dialog->setActive(false);
  exit_Dialog->setActive(false);
}

void MainMenuScript::Sond_On_Off() {
  // The new state comes from the stored value, not from the button's colour. A stored 1 makes
  // wasOn true, so 0 is written, the switch turns grey and the audio is muted; the next press
  // reverses all three.
  const bool wasOn = store().getInt(keys::Sound) == 1;
  store().setInt(keys::Sound, wasOn ? 0 : 1);
  paint(*sound_btn, !wasOn);
  // The old setting serves directly as the new mute: sound that was on is now muted.
  audioSource->setMute(wasOn);
}

void MainMenuScript::Viberation() {
  // Flips the stored value as Sond_On_Off does, but only the store and the switch image change
  // here.
  const bool wasOn = store().getInt(keys::viberation) == 1;
  store().setInt(keys::viberation, wasOn ? 0 : 1);
  paint(*viberation_btn, !wasOn);
}

void MainMenuScript::SteeringModeButton_OnClick(const std::string& modeName) {
  click();
  for (std::string_view mode : kSteeringModes) {
    if (modeName == mode) {
      store().setText(keys::steeringmode, std::string(mode));
      return;
    }
  }
}

void MainMenuScript::MoreGames(const std::string& i) {
  click();
  platform::openLink(i);
}

void MainMenuScript::RateUS(const std::string& i) {
  click();
  platform::openLink(i);
}

void MainMenuScript::media_buttons(const std::string& i) {
  click();
  platform::openLink(i);
}

void MainMenuScript::MoreApps(const std::string& i) { platform::openLink(i); }

void MainMenuScript::DisableObject(engine::GameObject* Todisable) {
  // A null object is ignored, here and in EnableObject.
  if (Todisable) Todisable->setActive(false);
}

void MainMenuScript::EnableObject(engine::GameObject* ToEnable) {
  if (ToEnable) ToEnable->setActive(true);
}

void MainMenuScript::RewardButton() {
  RewardText->gameObject().setActive(true);
  // Paid before the sequence starts, so the cash doesn't depend on the two seconds the text stays
  // up. A first-launch balance of 100 becomes 1100.
  store().setInt(keys::cash, store().getInt(keys::cash) + kReward);
  startSequence(RewardDelay());
}

engine::Sequence MainMenuScript::RewardDelay() {
  co_await engine::wait(2.0f);
  RewardText->gameObject().setActive(false);
}

void MainMenuScript::click() { soundManager_Script->PlayAudioClip("buttonClick"); }

void MainMenuScript::describe(engine::TypeBuilder<MainMenuScript>& type) {
  using M = MainMenuScript;
  // The delay sequences are not registered, as the handlers above start them.
  type.field("mainMenu_UI", &M::mainMenu_UI)
      .field("mMAnimation", &M::mMAnimation)
      .field("selectionAnimation", &M::selectionAnimation)
      .field("mmCameraAnimation", &M::mmCameraAnimation)
      .field("exit_Dialog", &M::exit_Dialog)
      .field("setting_Dialog", &M::setting_Dialog)
      .field("viberation_btn", &M::viberation_btn)
      .field("sound_btn", &M::sound_btn)
      .field("audioSource", &M::audioSource)
      .field("RewardText", &M::RewardText)
      .field("selection_UI", &M::selection_UI)
      .field("soundManager_Script", &M::soundManager_Script)
      .operation("InitialValues", &M::InitialValues)
      .operation("PlayButton_OnClick", &M::PlayButton_OnClick)
      .operation("SettingButton_OnClick", &M::SettingButton_OnClick)
      .operation("Back_SettingButton_OnClick", &M::Back_SettingButton_OnClick)
      .operation("ExitButton_OnClick", &M::ExitButton_OnClick)
      .operation("Yes_ExitButton_OnClick", &M::Yes_ExitButton_OnClick)
      .operation("No_ExitButton_OnClick", &M::No_ExitButton_OnClick)
      .operation("Sond_On_Off", &M::Sond_On_Off)
      .operation("Viberation", &M::Viberation)
      .operation("SteeringModeButton_OnClick", &M::SteeringModeButton_OnClick)
      .operation("MoreGames", &M::MoreGames)
      .operation("RateUS", &M::RateUS)
      .operation("media_buttons", &M::media_buttons)
      .operation("MoreApps", &M::MoreApps)
      .operation("DisableObject", &M::DisableObject)
      .operation("EnableObject", &M::EnableObject)
      .operation("RewardButton", &M::RewardButton);
  // The operations play these clips and colour these images without looking first.
  type.check([](const M& m) { return clipFault("mMAnimation", m.mMAnimation, kMenuClip); })
      .check([](const M& m) { return clipFault("selectionAnimation", m.selectionAnimation, kSelectionClip); })
      .check([](const M& m) { return clipFault("mmCameraAnimation", m.mmCameraAnimation, kCameraClip); })
      .check([](const M& m) { return dialogFault("exit_Dialog", m.exit_Dialog); })
      .check([](const M& m) { return dialogFault("setting_Dialog", m.setting_Dialog); })
      .check([](const M& m) { return switchFault("viberation_btn", m.viberation_btn); })
      .check([](const M& m) { return switchFault("sound_btn", m.sound_btn); });
}
