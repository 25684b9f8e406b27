#include "scenes/menus/MainMenuScreen.h"

#include <string>

#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "menus/MainMenuScript.h"
#include "menus/StageEntry.h"
#include "platform/BuildSettings.h"
#include "presentation/AccessibilitySwitches.h"
#include "presentation/PresentationSettings.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/kit/SwitchKit.h"
#include "scenes/menus/MenuBalance.h"
#include "state/PrefsKeys.h"

namespace scenes {
namespace {

using menu_colors::kAccent;

constexpr float kColumnX = -620;  // the left column, clear of the banner (its left edge is at -336)
constexpr float kBarY = -470;
constexpr float kUprightLinkX[] = {-340, 0, 340};

void buildLeftColumn(engine::Scene& scene, engine::GameObject& root, MainMenuScript& menu,
                     StageEntry& stage) {
  engine::GameObject& column = createGroup(scene, root, "LeftColumn", {0, 0, 1920, 1080});
  // Upright, the column stands in the middle under the banner, its title just below the banner.
  uprightAt(column, kTop, -kColumnX, -515);
  engine::Image& plate =
      createImage(scene, column, "TitlePlate", {kColumnX, 405, 560, 160}, {0.85f, 0.15f, 0.15f, 1});
  plate.transform().setLocalEulerAngles({0, 0, 3});
  createImage(scene, plate.gameObject(), "Stripe", {0, -62, 560, 14}, kAccent);
  createText(scene, column, "Title", {kColumnX, 415, 560, 130}, "SLAP DUEL", 90);
  createText(scene, column, "Tagline", {kColumnX, 280, 560, 60}, "Hold. Aim. Release. Slap.", 40).color =
      kAccent;

  onTap(menuButton(scene, column, "PlayButton", {kColumnX, 110, 500, 170}, "PLAY", ButtonStyle::Play, 88),
        menu, "PlayButton_OnClick");
  onTap(menuButton(scene, column, "SettingsButton", {kColumnX, -75, 500, 110}, "SETTINGS",
                   ButtonStyle::Normal, 48),
        menu, "SettingButton_OnClick");
  onTap(
      menuButton(scene, column, "DriveButton", {kColumnX, -205, 500, 110}, "DRIVE", ButtonStyle::Normal, 48),
      stage, "DriveButton_OnClick");
}

void buildTopRight(engine::Scene& scene, engine::GameObject& root, MainMenuScript& menu,
                   MainMenuScreen& out) {
  engine::GameObject& corner = createGroup(scene, root, "TopRight", {0, 0, 1920, 1080});
  engine::Button& reward = onTap(
      menuButton(scene, corner, "RewardButton", {720, 470, 380, 96}, "FREE $1000", ButtonStyle::Gold, 48),
      menu, "RewardButton");
  out.rewardText = &createText(scene, corner, "RewardText", {720, 380, 460, 70}, "+$1000 ADDED!", 44);
  out.rewardText->color = kAccent;
  // Its own plate, on the same object, so the two show and hide together.
  auto& plate = out.rewardText->gameObject().addComponent<engine::Image>();
  plate.width = 460;
  plate.height = 70;
  plate.color = {0.05f, 0.06f, 0.10f, 0.85f};
  plate.raycastTarget = false;
  out.rewardText->gameObject().setActive(false);  // shown for a while after each press
  buildMenuBalance(scene, corner);
  // Upright, the banner has the top to itself: the reward and the balance wait above the links.
  uprightAt(corner, kBottom, 0, 0);
  uprightButtonAt(reward, kCentre, 0, -200);
  uprightAt(out.rewardText->gameObject(), kCentre, 0, 0);
  if (engine::Transform* balance = corner.transform().find("CashBalance"))
    uprightAt(balance->gameObject(), kCentre, 0, -90);
}

void buildBottomBar(engine::Scene& scene, engine::GameObject& root, MainMenuScript& menu) {
  engine::GameObject& bar = createGroup(scene, root, "BottomBar", {0, 0, 1920, 1080});
  anchorTo(bar, kBottom);
  // Upright, the links take two rows of three, on a band twice as high.
  uprightAt(createImage(scene, bar, "BarBackground", {0, kBarY, 1920, 140}, {0.05f, 0.06f, 0.10f, 0.88f})
                .gameObject(),
            kCentre, 0, kBarY + 70, 2.0f);
  const MenuLinks links = menuLinks();
  struct LinkButton {
    const char* name;
    const char* label;
    const char* operation;
    std::string_view link;
  };
  const LinkButton buttons[] = {
      {"MoreGamesButton", "MORE GAMES", "MoreGames", links.moreGames},
      {"RateUsButton", "RATE US", "RateUS", links.rateUs},
      {"FollowUsButton", "FOLLOW US", "media_buttons", links.social},
      {"MoreAppsButton", "MORE APPS", "MoreApps", links.moreApps},
  };
  float x = -760;
  int slot = 0;
  for (const LinkButton& b : buttons) {
    engine::Button& link =
        onTap(menuButton(scene, bar, b.name, {x, kBarY, 290, 92}, b.label, ButtonStyle::Normal, 36), menu,
              b.operation, std::string(b.link));
    uprightButtonAt(link, kCentre, kUprightLinkX[slot % 3], slot < 3 ? kBarY + 145 : kBarY);
    x += 320;
    ++slot;
  }
  engine::Button& exit =
      onTap(menuButton(scene, bar, "ExitButton", {790, kBarY, 240, 92}, "EXIT", ButtonStyle::Danger, 40),
            menu, "ExitButton_OnClick");
  uprightButtonAt(exit, kCentre, kUprightLinkX[2], kBarY);
}

// The comfort switches, in a row of their own under the design's two. Their receiver sits on the
// dialog, so it shows the store's settings each time the dialog opens.
void buildComfortSwitches(engine::Scene& scene, engine::GameObject& dialog, engine::GameObject& panel,
                          MainMenuScreen& out) {
  auto& comfort = dialog.addComponent<AccessibilitySwitches>();
  struct Switch {
    const char* name;
    const char* label;
    std::string_view key;
    engine::Button* AccessibilitySwitches::*field;
  };
  namespace k = keys;
  const Switch switches[] = {
      {"TapToAimButton", "TAP TO AIM", k::tapToAim, &AccessibilitySwitches::tapToAim_btn},
      {"ReducedMotionButton", "LESS MOTION", k::reducedMotion, &AccessibilitySwitches::reducedMotion_btn},
      {"ColourSafeButton", "NAMED BANDS", k::colourSafe, &AccessibilitySwitches::colourSafe_btn},
      {"LargeTextButton", "LARGE TEXT", k::largeText, &AccessibilitySwitches::largeText_btn},
  };
  float x = -405;
  int slot = 0;
  for (const Switch& s : switches) {
    comfort.*s.field =
        &onTap(menuButton(scene, panel, s.name, {x, -5, 255, 60}, s.label, ButtonStyle::Toggle, 26), comfort,
               "Switch_On_Off", std::string(s.key));
    uprightButtonAt(*(comfort.*s.field), kCentre, slot % 2 ? 250.0f : -250.0f, slot < 2 ? 130.0f : -10.0f);
    x += 270;
    ++slot;
  }
  out.comfortSwitches = &comfort;
}

constexpr Place kSettingsPanel{0, -275, 1120, 490};  // below the banner, whose foot is at y -20

void buildSettingsDialog(engine::Scene& scene, engine::GameObject& canvas, MainMenuScript& menu,
                         MainMenuScreen& out) {
  out.settingsDialog =
      &menuDialog(scene, canvas, "SettingsDialog", kSettingsPanel, "SETTINGS", "ui_exit_dialog_show.json");
  engine::GameObject& panel = out.settingsDialog->transform().find("Panel")->gameObject();
  // Upright, the dialog stands taller under the banner, its rows far enough apart for a fingertip.
  uprightAt(panel, kTop, 0, -580);
  uprightSize(panel, 1000, 1100);
  uprightAt(panel.transform().find("Rule")->gameObject(), kCentre, 0, 546);
  uprightSize(panel.transform().find("Rule")->gameObject(), 1000, 8);
  uprightAt(panel.transform().find("Title")->gameObject(), kCentre, 0, 480);
  out.soundSwitch =
      &onTap(menuButton(scene, panel, "SoundButton", {-270, 100, 440, 76}, "SOUND", ButtonStyle::Toggle, 44),
             menu, "Sond_On_Off");
  out.vibrationSwitch = &onTap(
      menuButton(scene, panel, "VibrationButton", {270, 100, 440, 76}, "VIBRATION", ButtonStyle::Toggle, 44),
      menu, "Viberation");
  uprightButtonAt(*out.soundSwitch, kCentre, -250, 340);
  uprightButtonAt(*out.vibrationSwitch, kCentre, 250, 340);
  buildComfortSwitches(scene, *out.settingsDialog, panel, out);

  engine::Text& steering = createText(scene, panel, "SteeringLabel", {0, -62, 1000, 36}, "STEERING", 30);
  steering.color = kAccent;
  uprightAt(steering.gameObject(), kCentre, 0, -120);
  const char* modes[][2] = {{"ButtonsMode", "buttons"}, {"WheelMode", "wheel"}, {"TiltMode", "tilt"}};
  const char* labels[] = {"BUTTONS", "WHEEL", "TILT"};
  for (int i = 0; i < 3; ++i) {
    const float x = -330.0f + 330.0f * static_cast<float>(i);
    uprightButtonAt(
        onTap(menuButton(scene, panel, modes[i][0], {x, -115, 290, 60}, labels[i], ButtonStyle::Normal, 36),
              menu, "SteeringModeButton_OnClick", std::string(modes[i][1])),
        kCentre, x, -250);
  }
  markSteering(scene, panel);
  uprightButtonAt(
      onTap(menuButton(scene, panel, "BackButton", {0, -195, 300, 58}, "BACK", ButtonStyle::Danger, 36), menu,
            "Back_SettingButton_OnClick"),
      kCentre, 0, -420);
}

constexpr Place kExitPanel{0, -280, 1000, 430};

void buildExitDialog(engine::Scene& scene, engine::GameObject& canvas, MainMenuScript& menu,
                     MainMenuScreen& out) {
  out.exitDialog =
      &menuDialog(scene, canvas, "ExitDialog", kExitPanel, "LEAVING ALREADY?", "ui_exit_dialog_show.json");
  engine::GameObject& panel = out.exitDialog->transform().find("Panel")->gameObject();
  createText(scene, panel, "Message", {0, 30, 900, 110}, "Your opponents will still be at the table.", 42);
  onTap(menuButton(scene, panel, "YesButton", {-210, -130, 320, 100}, "QUIT", ButtonStyle::Danger, 48), menu,
        "Yes_ExitButton_OnClick");
  onTap(menuButton(scene, panel, "NoButton", {210, -130, 320, 100}, "STAY", ButtonStyle::Play, 48), menu,
        "No_ExitButton_OnClick");
}

}  // namespace

MenuLinks menuLinks() {
  static const std::string rateUs = std::string("market://details?id=") + platform::applicationPackageId();
  return {.moreGames = "https://slapduel.example/more-games",
          .rateUs = rateUs,
          .social = "https://slapduel.example/community",
          .moreApps = "market://search?q=pub:Slap%20Duel%20Team"};
}

MainMenuScreen buildMainMenuScreen(engine::Scene& scene, engine::GameObject& canvas,
                                   engine::GameObject& dialogCanvas, MainMenuScript& menu,
                                   StageEntry& stage) {
  MainMenuScreen out;
  out.root = &createGroup(scene, canvas, "MainMenuUI", {0, 0, 1920, 1080});
  buildLeftColumn(scene, *out.root, menu, stage);
  buildTopRight(scene, *out.root, menu, out);
  buildBottomBar(scene, *out.root, menu);
  out.clips = &addClips(*out.root, {"ui_main_menu.json"});
  buildSettingsDialog(scene, dialogCanvas, menu, out);
  buildExitDialog(scene, dialogCanvas, menu, out);
  return out;
}

}  // namespace scenes
