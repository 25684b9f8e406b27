#include "scenes/duel/DuelScreen.h"

#include <array>
#include <string>

#include "duel/DuelRules.h"
#include "duel/GamePlay_Script.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "platform/Presentation.h"
#include "presentation/CountingText.h"
#include "presentation/HealthBarTrail.h"
#include "presentation/PowerMessagePlace.h"
#include "presentation/PresentationSettings.h"
#include "presentation/SlapImpact.h"
#include "presentation/TapToAim.h"
#include "scenes/kit/KeyCaps.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {
namespace {

constexpr engine::Color kPlayerGreen{0.2f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kOpponentRed{0.9f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kPanel{0.1f, 0.1f, 0.15f, 0.8f};
constexpr engine::Color kDamageTrail{1.0f, 0.93f, 0.75f, 0.95f};
constexpr engine::Color kCashCover{0.1f, 0.1f, 0.15f, 1.0f};

// The accuracy bar's bands, in the cursor's local x: the sweep runs from -220 to 200, past both
// Poor limits, so every band can be hit.
struct Band {
  const char* name;
  float from, to;
  engine::Color color;
  const char* label;  // shown with the colour-safe switch on
};
constexpr std::array kAccuracyBands = {
    Band{"PoorLeft", -220, duel::kPoorBelow, {0.8f, 0.2f, 0.2f, 1.0f}, "POOR"},
    Band{"MehLeft", duel::kPoorBelow, duel::kGoodAbove, {0.95f, 0.75f, 0.2f, 1.0f}, "MEH"},
    Band{"Good", duel::kGoodAbove, duel::kGoodBelow, {0.2f, 0.85f, 0.3f, 1.0f}, "GOOD"},
    Band{"MehRight", duel::kGoodBelow, duel::kPoorAbove, {0.95f, 0.75f, 0.2f, 1.0f}, "MEH"},
    Band{"PoorRight", duel::kPoorAbove, 200, {0.8f, 0.2f, 0.2f, 1.0f}, "POOR"},
};

// The power bands as the player fighter reads the meter's value: Low, Med, High, Ultra.
struct PowerBand {
  const char* name;
  float from, to;
};
constexpr std::array kPowerBands = {
    PowerBand{"LOW", 0.0f, duel::kMedAbove},
    PowerBand{"MED", duel::kMedAbove, duel::kHighAbove},
    PowerBand{"HIGH", duel::kHighAbove, duel::kUltraAbove},
    PowerBand{"ULTRA", duel::kUltraAbove, 1.0f},
};
constexpr engine::Color kBandInk{0.05f, 0.05f, 0.08f, 1.0f};
constexpr int kBandNameSize = 22;

struct Message {
  const char* name;
  const char* text;
  engine::Color color;
};
// Low, Ultra, High, Med, as the player fighter names them.
constexpr std::array kPowerMessages = {
    Message{"HitHarderUI", "HIT HARDER!", {0.7f, 0.7f, 0.7f, 1.0f}},
    Message{"NastyUI", "NASTY!", {1.0f, 0.2f, 0.1f, 1.0f}},
    Message{"OuchUI", "OUCH!", {1.0f, 0.6f, 0.1f, 1.0f}},
    Message{"MehUI", "MEH", {0.95f, 0.9f, 0.4f, 1.0f}},
};

// Under the bar's label, so the number stays readable over the segments.
void addHealthTrail(engine::Scene& scene, engine::Slider& bar) {
  auto& trail = bar.gameObject().addComponent<presentation::HealthBarTrail>();
  trail.bar = &bar;
  trail.trail = &createImage(scene, bar.gameObject(), "DamageTrail", {0, 0, 0, 48}, kDamageTrail);
  trail.easing = &createImage(scene, bar.gameObject(), "Draining", {0, 0, 0, 48}, bar.fillColor);
}

// Over the panel the game writes the cash into: the same number, counted to each new value.
void addCashCounter(engine::Scene& scene, engine::GameObject& top, engine::Text& cash) {
  engine::GameObject& cover =
      createImage(scene, top, "CashCounter", {0, 480, 320, 80}, kCashCover).gameObject();
  uprightAt(cover, kCentre, 0, 350);
  keepClearOfBanner(cover, 320, 80);
  keepClearOfBannerUpright(cover, 0, 0, 0);
  createCoin(scene, cover, "CoinIcon", -110, 0, 60);
  auto& counter = cover.addComponent<presentation::CountingText>();
  counter.source = &cash;
  counter.shown = &createText(scene, cover, "CountedCash", {30, 0, 220, 70}, cash.text, cash.fontSize);
}

void buildDamageNumbers(engine::Scene& scene, engine::GameObject& root, GamePlay_Script& match) {
  engine::GameObject& group =
      createGroup(scene, root, std::string(presentation::SlapImpact::kObjectName), {0, 0, 1920, 1080});
  auto& impact = group.addComponent<presentation::SlapImpact>();
  impact.match = &match;
  for (std::size_t i = 0; i < impact.numbers.size(); ++i) {
    engine::Text& number =
        createText(scene, group, "DamageNumber" + std::to_string(i + 1), {0, 0, 400, 120}, "", 96);
    number.gameObject().setActive(false);
    impact.numbers[i] = &number;
  }
}

struct HealthBar {
  engine::Slider* bar;
  engine::Text* text;
  engine::GameObject* icon;
};

// side -1 is the player's corner (top left), +1 the opponent's (top right).
HealthBar buildHealthBar(engine::Scene& scene, engine::GameObject& top, const char* who, float side,
                         engine::Color color) {
  const std::string name(who);
  engine::GameObject& icon =
      createImage(scene, top, name + "Icon", {side * 860, 450, 160, 160}, engine::Color::white())
          .gameObject();
  engine::Slider& bar = createBar(scene, top, name + "HealthUI", {side * 560, 480, 420, 48}, color, 100);
  // Upright, the corners come in and the bars narrow to stand between them.
  uprightAt(icon, kCentre, side * 455, 455);
  uprightAt(bar.gameObject(), kCentre, side * 197, 480, 0.8f);
  if (platform::presentationSettings().effects) addHealthTrail(scene, bar);
  engine::Text& text = createText(scene, bar.gameObject(), name + "HealthText", {0, 0, 200, 48}, "100", 40);
  addClips(text.gameObject(), {"ui_pop.json"});
  return {&bar, &text, &icon};
}

void buildTopBar(engine::Scene& scene, engine::GameObject& root, GamePlay_Script& match, DuelScreen& screen) {
  engine::GameObject& top = createGroup(scene, root, "TopBar", {0, 0, 1920, 1080});
  anchorTo(top, kTop);
  // Upright, the banner would take the middle of the row: the whole row goes below it.
  keepClearOfBannerUpright(top, 1080, 310, 385);
  const HealthBar player = buildHealthBar(scene, top, "Player", -1, kPlayerGreen);
  const HealthBar opponent = buildHealthBar(scene, top, "Enemy", 1, kOpponentRed);
  screen.playerHealth = player.bar;
  screen.playerHealthText = player.text;
  screen.playerIcon = player.icon;
  screen.opponentHealth = opponent.bar;
  screen.opponentHealthText = opponent.text;
  screen.opponentIcon = opponent.icon;

  engine::GameObject& panel = createImage(scene, top, "CashPanel", {0, 480, 320, 80}, kPanel).gameObject();
  engine::GameObject& coin = createCoin(scene, top, "CoinIcon", -110, 480, 60).gameObject();
  screen.cash = &createText(scene, top, "CashText", {30, 480, 220, 70}, "0", 52);
  // The cash drops below the bars on an upright screen, where the bars take the row.
  for (engine::GameObject* part : {&panel, &coin, &screen.cash->gameObject()}) {
    uprightAt(*part, kCentre, part->transform().localPosition().x, 350);
    keepClearOfBanner(*part, 320, 80);
    keepClearOfBannerUpright(*part, 0, 0, 0);  // upright, the whole row moves
  }
  if (platform::presentationSettings().effects) addCashCounter(scene, top, *screen.cash);

  screen.pauseButton =
      &createButton(scene, top, "PauseButton", {870, 300, 110, 110}, "II", match, "PauseButton_OnClick");
  screen.backButton =
      &createButton(scene, top, "BackButton", {740, 300, 110, 110}, "<", match, "BackButton_OnClick");
  uprightAt(screen.pauseButton->gameObject(), kCentre, 455, 290);
  uprightAt(screen.backButton->gameObject(), kCentre, 325, 290);
}

void buildAccuracyUI(engine::Scene& scene, engine::GameObject& bottom, DuelScreen& screen) {
  screen.accuracyUI = &createGroup(scene, bottom, "AccuracyUI", {0, -200, 600, 160});
  uprightAt(*screen.accuracyUI, kCentre, 0, -20);
  engine::GameObject& bar =
      createImage(scene, *screen.accuracyUI, "AccuracyBar", {0, 0, 420, 44}, kPanel).gameObject();
  for (const Band& band : kAccuracyBands) {
    createImage(scene, bar, band.name, {(band.from + band.to) / 2, 0, band.to - band.from, 36}, band.color);
  }
  if (platform::presentationSettings().colourSafe) {
    // Each band's name on it and a dark rule at each limit: the colours are not needed to read it.
    engine::GameObject& names = createGroup(scene, bar, "AccuracyBandNames", {0, 0, 420, 44});
    for (const Band& band : kAccuracyBands) {
      const float width = band.to - band.from;
      createText(scene, names, std::string(band.name) + "Name", {(band.from + band.to) / 2, 0, width, 36},
                 band.label, kBandNameSize)
          .color = kBandInk;
      if (band.from > -220)
        createImage(scene, names, std::string(band.name) + "Edge", {band.from, 0, 4, 44}, kBandInk);
    }
    screen.accuracyBandNames = &names;
  }
  screen.accuracyCursor = &createImage(scene, bar, "AccuracyCursor", {0, 0, 14, 76}, engine::Color::white());
  // Off until the pointer goes down: enabling it starts the sweep, disabling it freezes the cursor.
  screen.accuracySweep = &addClips(screen.accuracyCursor->gameObject(), {"ui_accuracy.json"}, true);
  screen.accuracySweep->setEnabled(false);

  createText(scene, *screen.accuracyUI, "StrengthLabel", {330, 20, 220, 40}, "STRENGTH", 30);
  screen.slapStrength = &createText(scene, *screen.accuracyUI, "SlapStrength", {330, -20, 220, 50}, "35", 44);
  addClips(screen.slapStrength->gameObject(), {"ui_pop.json"});
}

// The power meter swings by itself, ping-pong from 0 to 1, and the release reads it. A slider the
// player could drag would let every slap sit at 1 and be Ultra; here power is a matter of timing,
// against an accuracy sweep of another period.
void buildPowerMeter(engine::Scene& scene, engine::GameObject& controls, GamePlay_Script& match,
                     DuelScreen& screen) {
  engine::GameObject& meter = createGroup(scene, controls, "PowerMeter", {0, -300, 500, 40});
  uprightAt(meter, kCentre, 0, -125);
  auto& power = meter.addComponent<engine::Slider>();
  power.width = 500;
  power.height = 40;
  power.interactable = false;
  power.fillColor = {1.0f, 0.5f, 0.1f, 1.0f};
  power.onValueChanged.emplace_back(match, "SliderOnValueChange");
  addClips(meter, {"ui_power_swing.json"}, true);
  screen.power = &power;

  engine::GameObject& needle =
      createImage(scene, meter, "PowerCursor", {-250, 0, 12, 64}, engine::Color::white()).gameObject();
  screen.powerCursor = &addClips(needle, {"ui_power_cursor.json"});

  if (platform::presentationSettings().colourSafe) {
    // The meter has one fill colour; its bands are named below it, split by rules across it.
    engine::GameObject& names = createGroup(scene, meter, "PowerBandNames", {0, 0, 500, 40});
    for (const PowerBand& band : kPowerBands) {
      const float from = -250 + 500 * band.from, to = -250 + 500 * band.to;
      createText(scene, names, std::string(band.name) + "Name", {(from + to) / 2, -40, to - from, 34},
                 band.name, kBandNameSize);
      if (band.from > 0.0f)
        createImage(scene, names, std::string(band.name) + "Edge", {from, 0, 4, 40}, kBandInk);
    }
    screen.powerBandNames = &names;
  }
}

void buildControls(engine::Scene& scene, engine::GameObject& bottom, GamePlay_Script& match,
                   DuelScreen& screen) {
  screen.controls = &createGroup(scene, bottom, "Controls", {0, 0, 1920, 1080});
  buildPowerMeter(scene, *screen.controls, match, screen);

  engine::GameObject& aim = createGroup(scene, *screen.controls, "AimControl", {0, -430, 620, 150});
  uprightAt(aim, kCentre, 0, -420, 1.3f);  // under the thumb, as wide as it can be
  createImage(scene, aim, "Pad", {0, 0, 620, 150}, {0.15f, 0.45f, 0.85f, 0.9f});
  const bool taps = platform::presentationSettings().tapToAim;
  createText(scene, aim, "Label", {0, 0, 620, 150},
             taps ? "TAP TO AIM, TAP TO SLAP" : "HOLD TO AIM, RELEASE TO SLAP", 40);
  auto& events = aim.addComponent<engine::PointerEvents>();
  events.width = 620;
  events.height = 150;
  // The match controller's handlers: they reach whichever character was chosen, where the seven
  // fighters' own handlers would each need a binding of their own.
  events.onPointerDown.emplace_back(match, "OnPointerDown");
  events.onPointerUp.emplace_back(match, "OnPointerUp");
  events.spaceBar = true;
  addKeyCaps(scene, aim, {{&aim, "SPACE", 215, 80}});
  screen.aimControl = &events;
  if (taps) screen.tapToAim = &TapToAim::insert(events);
}

void buildUpgrades(engine::Scene& scene, engine::GameObject& bottom, GamePlay_Script& match,
                   DuelScreen& screen) {
  screen.handPowerButton = &createButton(scene, bottom, "HandPowerButton", {-780, -270, 300, 120},
                                         "+10 POWER  $100", match, "HandPowerButton");
  screen.healthButton = &createButton(scene, bottom, "HealthButton", {-780, -420, 300, 120},
                                      "+10 HEALTH  $100", match, "HealthButton");
  uprightAt(screen.handPowerButton->gameObject(), kCentre, -270, -230);
  uprightAt(screen.healthButton->gameObject(), kCentre, 270, -230);
}

void buildPowerMessages(engine::Scene& scene, engine::GameObject& root, GamePlay_Script& match,
                        DuelScreen& screen) {
  engine::GameObject& messages = createGroup(scene, root, "PowerMessages", {0, 150, 800, 200});
  messages.addComponent<presentation::PowerMessagePlace>().match = &match;
  std::array<engine::GameObject*, kPowerMessages.size()> built{};
  for (std::size_t i = 0; i < kPowerMessages.size(); ++i) {
    engine::Text& text =
        createText(scene, messages, kPowerMessages[i].name, {0, 0, 800, 200}, kPowerMessages[i].text, 120);
    text.color = kPowerMessages[i].color;
    // Each message hides itself a second after it shows.
    addClips(text.gameObject(), {"ui_power_message.json"}, true);
    text.gameObject().setActive(false);
    built[i] = &text.gameObject();
  }
  screen.hitHarder = built[0];
  screen.nasty = built[1];
  screen.ouch = built[2];
  screen.meh = built[3];
}

}  // namespace

DuelScreen buildDuelScreen(engine::Scene& scene, engine::GameObject& canvas, GamePlay_Script& match) {
  DuelScreen screen;
  screen.root = &createGroup(scene, canvas, "GamePlayUI", {0, 0, 1920, 1080});
  buildTopBar(scene, *screen.root, match, screen);
  engine::GameObject& bottom = createGroup(scene, *screen.root, "BottomBar", {0, 0, 1920, 1080});
  anchorTo(bottom, kBottom);
  buildAccuracyUI(scene, bottom, screen);
  buildControls(scene, bottom, match, screen);
  buildUpgrades(scene, bottom, match, screen);
  buildPowerMessages(scene, *screen.root, match, screen);
  if (platform::presentationSettings().effects) buildDamageNumbers(scene, *screen.root, match);
  // Forwards brings TopBar and BottomBar in from off screen; the scene starts with them in.
  screen.controlsInOut = &addClips(*screen.root, {"ui_gameplay.json"});
  return screen;
}

}  // namespace scenes
