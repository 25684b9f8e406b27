// The main menu: first-launch progress, the two switches and their colours, the steering mode,
// the dialogs and their shared close, the links, the reward, Play's hand-over and the ways out.
#include "menus/MainMenuScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SilentMixer.h"
#include "engine/ui/Widget.h"
#include "menus/MenuTestKit.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "scenes/kit/SoundKit.h"
#include "state/PrefsKeys.h"
#include "state/SoundManagerScript.h"
#include "support/TestScene.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the main menu in a real engine, with a silent mixer, a headless device and a fresh
// preference store in place of the real ones. A test sets up the store, calls start() to build the
// scene and run the first frame, presses buttons by operation name, then compares the recorded
// events and the state of the scene. Events pile up until take() empties them, so tests call it
// just before the action they check. The store outlives a restart while the scene does not, which
// is how saved settings are checked.
constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so waits end on a known frame
const engine::Color kWhite = engine::Color::white();
const engine::Color kGrey = engine::Color::grey();

// The menu with every field it touches, as a scene sets them; only the clips' names matter here.
class MainMenuTest : public ::testing::Test {
 protected:
  // Starts from the services already in place and swaps just the mixer and the device, so the rest
  // keep working as they were. The scope is held in an optional because it can be made only once
  // this context is filled in.
  void SetUp() override {
    engine::TypeRegistry::instance().add<MainMenuScript>();
    engine::TypeRegistry::instance().add<SoundManagerScript>();
    platform::Services context = platform::services();
    context.mixer = &mixer_;
    context.device = &device_;
    services_.emplace(context);
  }
  // Ends the scope while the mixer, the device and the engine are still alive.
  void TearDown() override { services_.reset(); }

  // Builds and starts the menu (its start runs in the first frame).
  void start() {
    // Calling this again builds a new scene and points menu_ at the new script. Pointers taken
    // from the earlier menu must not be used afterwards; read them through menu_ again.
    test::loadScene(
        engine_, [this](engine::Scene& s) { build(s); }, "MainMenu");
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.step(kFrame);
  }
  // Rounds to the nearest whole frame: 0.48 s is 30.72 frames and runs 31, while 0.05 s is 3.2
  // frames and runs 3. The waits in the tests are chosen to stop a little before or after a
  // deadline, so work in frames when changing them.
  void run(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Makes an object whose player holds a single clip, known by name. With automatic set, the
  // player starts by itself when its object is shown, which the selection and the dialogs rely on.
  engine::ClipPlayer& clips(engine::Scene& s, const char* object, const char* clip, bool automatic = false) {
    auto& player = s.createObject(object).addComponent<engine::ClipPlayer>();
    player.playAutomatically = automatic;
    player.addClip(test::namedClip(clip));
    return player;
  }

  // The starting colour matches neither setting, so a menu that never coloured the button would
  // fail the white check as well as the grey one.
  engine::Button& switchButton(engine::Scene& s, const char* name) {
    engine::GameObject& object = s.createObject(name);
    object.addComponent<engine::Image>().color = {0.1f, 0.2f, 0.3f, 1.0f};  // neither on nor off
    return object.addComponent<engine::Button>();
  }

  // The sound manager comes first because the menu borrows both the script and its audio source;
  // muting is later read from that same source.
  void build(engine::Scene& s) {
    SoundManagerScript& sounds = scenes::buildSoundManager(s);
    menu_ = &s.createObject("MainMenu").addComponent<MainMenuScript>();
    menu_->soundManager_Script = &sounds;
    menu_->audioSource = sounds.gameObject().getComponent<engine::AudioSource>();
    menu_->mMAnimation = &clips(s, "MainMenuUI", "MMAnimation");
    menu_->mainMenu_UI = &menu_->mMAnimation->gameObject();
    menu_->selectionAnimation = &clips(s, "SelectionUI", "SelectionAnimaation", true);
    menu_->selection_UI = &menu_->selectionAnimation->gameObject();
    // Hidden with an automatic clip: the selection's animation must wait until Play shows this
    // object.
    menu_->selection_UI->setActive(false);
    menu_->mmCameraAnimation = &clips(s, "Main Camera", "MMCameraAnimation");
    // The exit dialog is built shown: the menu hides it as it starts. The settings one stays as set.
    menu_->exit_Dialog = &clips(s, "ExitDialog", "ExitDialog_Show", true).gameObject();
    menu_->setting_Dialog = &clips(s, "SettingsDialog", "ExitDialog_Show", true).gameObject();
    menu_->setting_Dialog->setActive(settingsShownAtStart_);
    menu_->sound_btn = &switchButton(s, "SoundButton");
    menu_->viberation_btn = &switchButton(s, "VibrationButton");
    menu_->RewardText = &s.createObject("RewardText").addComponent<engine::Text>();
    menu_->RewardText->gameObject().setActive(false);
  }

  engine::Color colourOf(engine::Button* button) {
    return button->gameObject().getComponent<engine::Image>()->color;
  }
  bool muted() { return menu_->audioSource->mute(); }
  // Needs a dialog that has a player holding "ExitDialog_Show", since both lookups are
  // dereferenced unchecked. Both dialogs share that clip name but each has its own player, so
  // their speeds are separate.
  engine::ClipState& dialogClip(engine::GameObject* dialog) {
    return *dialog->getComponent<engine::ClipPlayer>()->state("ExitDialog_Show");
  }

  test::FreshStore store_;
  test::Events events_;
  engine::SilentMixer mixer_;
  platform::HeadlessDevice device_;
  // Declared after the mixer and the device it points to, so it is destroyed before them even
  // without the reset in TearDown.
  std::optional<platform::ServicesScope> services_;
  engine::Engine engine_;
  MainMenuScript* menu_ = nullptr;
  // Read by build(), so a test must set it before start().
  bool settingsShownAtStart_ = false;
};

// --- First launch -------------------------------------------------------------------------------

TEST_F(MainMenuTest, AFreshStoreGetsTheEightFirstLaunchValuesInOrderAndASecondStartWritesNone) {
  start();
  EXPECT_EQ(events_.of("pref"),
            (Lines{"pref: car0=1", "pref: cash=100", "pref: InitialValue=1", "pref: unlocklevel=1",
                   "pref: revive=0", "pref: score=0", "pref: Sound=1", "pref: viberation=1"}));
  EXPECT_TRUE(events_.of("save").empty()) << "the first launch is not saved by itself";
  EXPECT_EQ(colourOf(menu_->sound_btn), kWhite);
  EXPECT_EQ(colourOf(menu_->viberation_btn), kWhite);
  EXPECT_FALSE(muted());
  // The steering mode is not among the first-launch values, so the read falls back to the given
  // default.
  EXPECT_EQ(store_->getText(keys::steeringmode, "none"), "none");

  // Empties the record, so the check below sees just the second start, which finds InitialValue at
  // 1 and leaves the store alone.
  events_.take();
  start();
  EXPECT_TRUE(events_.of("pref").empty());
}

TEST_F(MainMenuTest, AStoreWhoseMarkerReadsZeroIsFreshAgainAndLosesItsCash) {
  store_->setInt(keys::InitialValue, 0);
  store_->setInt(keys::cash, 5000);
  // Stored as off, so the white button at the end proves that the first-launch values replaced it.
  store_->setInt(keys::Sound, 0);
  // Leaves the three writes above out of the count of eight.
  events_.take();
  start();
  EXPECT_EQ(events_.of("pref").size(), 8u);
  EXPECT_EQ(store_->getInt(keys::cash), 100);
  EXPECT_EQ(colourOf(menu_->sound_btn), kWhite);
}

TEST_F(MainMenuTest, TheExitDialogIsHiddenAtStartAndTheSettingsDialogStaysAsTheSceneSetIt) {
  settingsShownAtStart_ = true;
  start();
  EXPECT_FALSE(menu_->exit_Dialog->activeSelf());
  EXPECT_TRUE(menu_->setting_Dialog->activeSelf());
}

// --- The two switches ---------------------------------------------------------------------------

struct SwitchCase {
  const char* name;
  std::string_view key;
  const char* operation;
  // A pointer to member, because the cases are made before any menu exists; the test applies it to
  // the current menu_.
  engine::Button* MainMenuScript::*button;
  // Set for the sound switch alone; the vibration case skips the checks on the audio source.
  bool mutesAudio;
};

// Pairs a raw stored number with how the menu must read it: 1 is on, and the other values tried
// are off.
struct StoredCase {
  int stored;
  bool on;
};

class Switches : public MainMenuTest,
                 public ::testing::WithParamInterface<std::tuple<SwitchCase, StoredCase>> {};

// Traced for a stored 2 on the sound switch: the button starts grey and the source muted, the
// press writes Sound=1, the button turns white and the source is unmuted, and the next start shows
// white again. A stored 1 goes the other way, to 0 and grey.
TEST_P(Switches, OnlyAStoredOneReadsAsOnAndAPressFlipsItToTheOtherColour) {
  const auto& [which, stored] = GetParam();
  // Marks the first launch as done; otherwise the start would write 1 over the stored value under
  // test.
  store_->setInt(keys::InitialValue, 1);
  store_->setInt(which.key, stored.stored);
  start();
  engine::Button* button = menu_->*(which.button);
  EXPECT_EQ(colourOf(button), stored.on ? kWhite : kGrey);
  if (which.mutesAudio) {
    EXPECT_EQ(muted(), !stored.on);
  }

  events_.take();
  test::call(*menu_, which.operation);
  // Off, or anything but 1, becomes 1; 1 becomes 0. No click sound, no save.
  EXPECT_EQ(events_.take(), Lines{"pref: " + std::string(which.key) + "=" + (stored.on ? "0" : "1")});
  EXPECT_EQ(colourOf(button), stored.on ? kGrey : kWhite);
  if (which.mutesAudio) {
    EXPECT_EQ(muted(), stored.on);
  }

  // The setting lives in the store: the next start shows it again.
  start();
  // Looks the button up again, because the start above replaced the scene that the local pointer
  // belongs to.
  EXPECT_EQ(colourOf(menu_->*(which.button)), stored.on ? kGrey : kWhite);
}

// Two switches by five stored values give ten tests. The value 11 contains the digit 1 and must
// still read as off.
INSTANTIATE_TEST_SUITE_P(
    Settings, Switches,
    ::testing::Combine(::testing::Values(SwitchCase{"Sound", keys::Sound, "Sond_On_Off",
                                                    &MainMenuScript::sound_btn, true},
                                         SwitchCase{"Vibration", keys::viberation, "Viberation",
                                                    &MainMenuScript::viberation_btn, false}),
                       ::testing::Values(StoredCase{1, true}, StoredCase{0, false}, StoredCase{2, false},
                                         StoredCase{-1, false}, StoredCase{11, false})),
    [](const auto& p) {
      // GoogleTest allows no minus sign in a test name, so -1 on the sound switch becomes
      // "Sound_minus1".
      const int stored = std::get<1>(p.param).stored;
      return std::string(std::get<0>(p.param).name) + "_" + (stored < 0 ? "minus" : "") +
             std::to_string(stored < 0 ? -stored : stored);
    });

TEST_F(MainMenuTest, AStoreWithoutFirstLaunchValuesWouldShowBothSwitchesOff) {
  // With the marker at 1 the defaults are not written, so both switch keys are absent, and an
  // absent key must read as off.
  store_->setInt(keys::InitialValue, 1);  // written, but nothing else
  start();
  EXPECT_EQ(colourOf(menu_->sound_btn), kGrey);
  EXPECT_EQ(colourOf(menu_->viberation_btn), kGrey);
  EXPECT_TRUE(muted());
}

// --- Steering mode ------------------------------------------------------------------------------

TEST_F(MainMenuTest, OnlyTheThreeSteeringModeNamesAreStoredButEveryPressClicks) {
  start();
  // The rows run in order on one store, so the second column carries over: "Wheel" leaves the
  // "wheel" of the row before, and "buttons " with its trailing space leaves "tilt". Reordering
  // the rows changes what is expected.
  const struct {
    const char* name;
    const char* stored;  // what the key holds afterwards
  } cases[] = {{"wheel", "wheel"}, {"Wheel", "wheel"},     {"tilt", "tilt"},       {"buttons ", "tilt"},
               {"", "tilt"},       {"buttons", "buttons"}, {"joystick", "buttons"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events_.take();
    test::call(*menu_, "SteeringModeButton_OnClick", std::string(c.name));
    // Name and stored value are equal just in the accepted rows, so this comparison decides
    // whether a write is expected after the click.
    const Lines expected = std::string(c.name) == c.stored
                               ? Lines{"sound: buttonClick", "pref: steeringmode=" + std::string(c.stored)}
                               : Lines{"sound: buttonClick"};
    EXPECT_EQ(events_.take(), expected);
    EXPECT_EQ(store_->getText(keys::steeringmode), c.stored);
  }
}

// --- Reward -------------------------------------------------------------------------------------

TEST_F(MainMenuTest, TwoRewardPressesASecondApartPayTwiceAndTheTextGoesTwoSecondsAfterTheFirst) {
  // The first launch gives 100 cash, so two presses of 1000 each make 1100 and then 2100. With the
  // first press at frame 0, the second comes at frame 64. The text is still shown at frame 125
  // (1.95 s) and gone by frame 131 (2.05 s), so the second press did not restart the wait. The
  // last run reaches frame 195, past the second press's own two seconds at frame 192, and the text
  // is still hidden.
  start();
  events_.take();
  test::call(*menu_, "RewardButton");
  EXPECT_TRUE(menu_->RewardText->gameObject().activeSelf());
  run(1.0f);
  test::call(*menu_, "RewardButton");
  EXPECT_EQ(events_.take(), (Lines{"pref: cash=1100", "pref: cash=2100"})) << "no sound, no advert, no save";
  run(0.95f);
  EXPECT_TRUE(menu_->RewardText->gameObject().activeSelf());
  run(0.1f);
  EXPECT_FALSE(menu_->RewardText->gameObject().activeSelf()) << "the first press's wait hides it";
  run(1.0f);
  EXPECT_FALSE(menu_->RewardText->gameObject().activeSelf());
  EXPECT_EQ(store_->getInt(keys::cash), 2100);
}

// --- Links --------------------------------------------------------------------------------------

struct LinkCase {
  const char* operation;
  const char* link;
  // Whether the button plays the click sound, which comes before the link is tried.
  bool clicks;
  // Whether the device accepts the link. A refusal is logged, and the link must then be missing
  // from the opened list.
  bool opens;
};

class Links : public MainMenuTest, public ::testing::WithParamInterface<LinkCase> {};

// Comparing the full event list checks the order too: the click, where there is one, comes before
// the device's line.
TEST_P(Links, ThreeButtonsClickFirstMoreAppsIsSilentAndOnlyWebAndStoreLinksOpen) {
  const LinkCase& c = GetParam();
  start();
  events_.take();
  test::call(*menu_, c.operation, std::string(c.link));
  Lines expected;
  if (c.clicks) expected.push_back("sound: buttonClick");
  expected.push_back(c.opens ? "url: " + std::string(c.link)
                             : "log: DEVICE: refused to open the link \"" + std::string(c.link) +
                                   "\": only http:, https: and market: links open");
  EXPECT_EQ(events_.take(), expected);
  EXPECT_EQ(device_.openedUrls().size(), c.opens ? 1u : 0u);
}

// Each of the four operations appears with one link that opens and one that is refused, so the
// filter is seen to hold whichever button is pressed.
INSTANTIATE_TEST_SUITE_P(Buttons, Links,
                         ::testing::Values(LinkCase{"MoreGames", "https://example.org/games", true, true},
                                           LinkCase{"RateUS", "market://details?id=com.example.slapduel",
                                                    true, true},
                                           LinkCase{"media_buttons", "http://example.org/social", true, true},
                                           LinkCase{"MoreApps", "https://example.org/apps", false, true},
                                           LinkCase{"MoreGames", "file:///etc/passwd", true, false},
                                           LinkCase{"RateUS", "javascript:alert(1)", true, false},
                                           LinkCase{"media_buttons", "--help", true, false},
                                           LinkCase{"MoreApps", "", false, false}),
                         [](const auto& p) {
                           // Gives names such as "MoreGamesOpens0" and "MoreGamesRefuses4".
                           return std::string(p.param.operation) + (p.param.opens ? "Opens" : "Refuses") +
                                  std::to_string(p.index);
                         });

// --- Play ---------------------------------------------------------------------------------------

TEST_F(MainMenuTest, PlayRunsTheMenuClipBackwardsTheCameraForwardsAndHandsOverHalfASecondLater) {
  start();
  // Taken by reference, so the checks after the press read the live state of the same clip.
  engine::ClipState& selection = *menu_->selectionAnimation->state("SelectionAnimaation");
  selection.speed = -1.0f;  // as a character screen's back would have left it
  engine::ClipState& camera = *menu_->mmCameraAnimation->state("MMCameraAnimation");
  camera.speed = -1.0f;
  events_.take();

  test::call(*menu_, "PlayButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(selection.speed, 1.0f);
  EXPECT_FALSE(menu_->selectionAnimation->isPlaying()) << "the selection's clip waits for its interface";
  const engine::ClipState& menuClip = *menu_->mMAnimation->state("MMAnimation");
  EXPECT_TRUE(menu_->mMAnimation->isPlaying("MMAnimation"));
  EXPECT_EQ(menuClip.speed, -1.0f);
  // A clip played backwards has to begin at its end; from time zero there would be nothing left to
  // run.
  EXPECT_FLOAT_EQ(menuClip.time, menuClip.length());
  EXPECT_TRUE(menu_->mmCameraAnimation->isPlaying("MMCameraAnimation"));
  EXPECT_EQ(camera.speed, 1.0f);

  // Stops at frame 31 (0.484 s), one short of the half second at frame 32; the next run ends at
  // frame 34 (0.531 s), after the hand-over.
  run(0.48f);
  EXPECT_TRUE(menu_->mainMenu_UI->activeSelf());
  EXPECT_FALSE(menu_->selection_UI->activeSelf());
  run(0.05f);
  EXPECT_FALSE(menu_->mainMenu_UI->activeSelf());
  EXPECT_TRUE(menu_->selection_UI->activeSelf());
}

// --- Dialogs ------------------------------------------------------------------------------------

TEST_F(MainMenuTest, TheSettingsDialogOpensForwardsAndItsBackRunsTheClipBackwardsThenHidesIt) {
  start();
  // The speed a previous close leaves behind; opening must set it forwards again or the dialog
  // would play its closing animation.
  dialogClip(menu_->setting_Dialog).speed = -1.0f;
  events_.take();
  test::call(*menu_, "SettingButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_TRUE(menu_->setting_Dialog->activeSelf());
  EXPECT_EQ(dialogClip(menu_->setting_Dialog).speed, 1.0f);
  EXPECT_TRUE(menu_->setting_Dialog->getComponent<engine::ClipPlayer>()->isPlaying())
      << "shown, it plays itself";

  run(0.5f);
  test::call(*menu_, "Back_SettingButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(dialogClip(menu_->setting_Dialog).speed, -1.0f);
  EXPECT_TRUE(menu_->setting_Dialog->getComponent<engine::ClipPlayer>()->isPlaying());
  // After 61 frames (0.953 s) the dialog is still up, and six more (1.047 s) find it hidden, which
  // places the hide at about one second after the press.
  run(0.95f);
  EXPECT_TRUE(menu_->setting_Dialog->activeSelf());
  run(0.1f);
  EXPECT_FALSE(menu_->setting_Dialog->activeSelf());
}

TEST_F(MainMenuTest, TheExitDialogOpensWithTheMainMenuInterstitialAndNoClosesIt) {
  start();
  events_.take();
  test::call(*menu_, "ExitButton_OnClick");
  // The click comes before the advert request, and the list is compared in that order.
  EXPECT_EQ(events_.take(), (Lines{"sound: buttonClick", "ad: Show_interstitial interstitial_MM"}));
  EXPECT_TRUE(menu_->exit_Dialog->activeSelf());
  EXPECT_EQ(dialogClip(menu_->exit_Dialog).speed, 1.0f);

  test::call(*menu_, "No_ExitButton_OnClick");
  EXPECT_EQ(events_.take(), Lines{"sound: buttonClick"});
  EXPECT_EQ(dialogClip(menu_->exit_Dialog).speed, -1.0f);
  run(1.05f);
  EXPECT_FALSE(menu_->exit_Dialog->activeSelf());
  // Answering no must close the dialog without asking the device to quit.
  EXPECT_FALSE(device_.quitRequested());
}

TEST_F(MainMenuTest, EitherCloseButtonClosesBothDialogs) {
  for (const char* close : {"No_ExitButton_OnClick", "Back_SettingButton_OnClick"}) {
    SCOPED_TRACE(close);
    // Builds a new scene for each button, so the second pass does not inherit dialogs closed by
    // the first.
    start();
    test::call(*menu_, "SettingButton_OnClick");
    test::call(*menu_, "ExitButton_OnClick");
    test::call(*menu_, close);
    run(1.05f);
    EXPECT_FALSE(menu_->setting_Dialog->activeSelf());
    EXPECT_FALSE(menu_->exit_Dialog->activeSelf());
  }
}

TEST_F(MainMenuTest, DisableAndEnableObjectHideAndShowWhatTheyAreGiven) {
  start();
  engine::GameObject& target = *menu_->selection_UI;
  // The selection interface is hidden when the menu starts, so enabling first shows a real change,
  // and disabling then has something to undo.
  test::call(*menu_, "EnableObject", &target);
  EXPECT_TRUE(target.activeSelf());
  test::call(*menu_, "DisableObject", &target);
  EXPECT_FALSE(target.activeSelf());
}

// --- Quitting -----------------------------------------------------------------------------------

TEST_F(MainMenuTest, YesAndTheBackKeyBothWriteTheQuitLineClickShowTheDialogAndQuit) {
  // The exact lines, in order, that both ways of quitting must produce.
  const Lines quitting = {"log: *** Application Quit ***", "sound: buttonClick", "quit: "};
  start();
  events_.take();
  test::call(*menu_, "Yes_ExitButton_OnClick");
  EXPECT_EQ(events_.take(), quitting);
  // The exit dialog was never opened here, so it is the quit itself that shows it.
  EXPECT_TRUE(menu_->exit_Dialog->activeSelf());
  EXPECT_TRUE(device_.quitRequested());

  // The back key needs no dialog open.
  platform::HeadlessDevice fresh;
  platform::Services withFresh = platform::services();
  withFresh.device = &fresh;
  // Installed on top of the fixture's services and removed when the test body ends, before
  // TearDown resets the outer scope.
  platform::ServicesScope freshInstalled(withFresh);
  start();
  ASSERT_FALSE(menu_->exit_Dialog->activeSelf());
  events_.take();
  // Three idle frames show that the menu does not quit merely by checking for the key.
  step(3);
  EXPECT_TRUE(events_.take().empty()) << "no key, no quit";
  // The key is queued first and picked up by the frame that follows.
  engine::Input::queueBackKey();
  step();
  EXPECT_EQ(events_.take(), quitting);
  EXPECT_TRUE(fresh.quitRequested());
  EXPECT_TRUE(menu_->exit_Dialog->activeSelf());
}

// --- What the scene must give it ----------------------------------------------------------------

TEST_F(MainMenuTest, AClipPlayerWithoutItsClipOrASwitchWithoutAnImageFailsTheBuild) {
  // Each row breaks one field of an otherwise complete menu and gives the full error text, so the
  // message must name the scene, the field and, where a clip is missing, the clip.
  const struct {
    const char* what;
    std::function<void(MainMenuScript&, engine::Scene&)> spoil;
    const char* error;
  } cases[] = {
      {"menu clip",
       [this](MainMenuScript& m, engine::Scene& s) { m.mMAnimation = &clips(s, "Other", "MMAnimation2"); },
       "SCENE MainMenu: MainMenuScript.mMAnimation holds no clip \"MMAnimation\""},
      {"selection clip",
       [this](MainMenuScript& m, engine::Scene& s) {
         // Differs from the expected name by a single letter: clip names are matched exactly as
         // spelled in the script.
         m.selectionAnimation = &clips(s, "Other", "SelectionAnimation");
       },
       "SCENE MainMenu: MainMenuScript.selectionAnimation holds no clip \"SelectionAnimaation\""},
      {"camera clip",
       [this](MainMenuScript& m, engine::Scene& s) { m.mmCameraAnimation = &clips(s, "Other", "Camera"); },
       "SCENE MainMenu: MainMenuScript.mmCameraAnimation holds no clip \"MMCameraAnimation\""},
      {"exit dialog", [](MainMenuScript& m, engine::Scene& s) { m.exit_Dialog = &s.createObject("Plain"); },
       "SCENE MainMenu: MainMenuScript.exit_Dialog has no clip player"},
      {"settings dialog",
       [this](MainMenuScript& m, engine::Scene& s) {
         // This dialog has a player but the wrong clip, while the exit dialog's row has no player;
         // the two give different messages.
         m.setting_Dialog = &clips(s, "Other", "DialogIn").gameObject();
       },
       "SCENE MainMenu: MainMenuScript.setting_Dialog holds no clip \"ExitDialog_Show\""},
      {"sound switch",
       [](MainMenuScript& m, engine::Scene& s) {
         m.sound_btn = &s.createObject("Bare").addComponent<engine::Button>();
       },
       "SCENE MainMenu: MainMenuScript.sound_btn has no image to show its setting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      test::loadScene(
          engine_,
          [&](engine::Scene& s) {
            // The complete menu is built first and damaged afterwards, so the one spoiled field is
            // the sole cause of the error.
            build(s);
            c.spoil(*menu_, s);
          },
          "MainMenu");
      // Reached when the load did not throw, which means the broken scene was accepted.
      ADD_FAILURE() << "built";
    } catch (const engine::SceneError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace
