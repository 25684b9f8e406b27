#include "scenes/menus/CarSelectionScene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdvertEventListener.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/ui/Widget.h"
#include "menus/CarSelectionScript.h"
#include "menus/CarSpecification.h"
#include "menus/LoadingScript.h"
#include "platform/Presentation.h"
#include "scenes/kit/Characters.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/LoadingOverlay.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/kit/SoundKit.h"
#include "scenes/kit/WidgetKit.h"
#include "scenes/menus/CarShowroom.h"
#include "scenes/menus/SelectionEffects.h"
#include "scenes/menus/ShowroomStage.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// A fighter's numbers: slap power, body weight, the swing's torque and the share of an
// opponent's health one clean slap takes. The price follows the strength.
struct Record {
  const char* power;
  const char* weight;
  const char* torque;
  const char* damage;
  int price;
};
// clang-format off
constexpr std::array<Record, kCharacterCount> kRecords = {{
    {"40", "68 kg",  "120 Nm", "10", 0},
    {"48", "96 kg",  "150 Nm", "14", 300},
    {"55", "64 kg",  "175 Nm", "18", 600},
    {"62", "78 kg",  "200 Nm", "22", 1000},
    {"70", "82 kg",  "230 Nm", "27", 1500},
    {"78", "70 kg",  "260 Nm", "32", 2200},
    {"88", "104 kg", "300 Nm", "38", 3000},
}};
// clang-format on

// ---- The showroom in 3D ----------------------------------------------------------------------

// The stand sits left of the view, clear of the banner at the top centre. The camera looks along
// +z from the end of its clip ("MMCameraAnimation" forwards ends at the selection's view).
constexpr Vec3 kStandAt{-1.8f, 0.0f, 0.0f};
constexpr float kStandHeight = 0.3f;
constexpr float kStandRadius = 0.65f;
constexpr float kFacing = 150.0f;  // degrees about y: towards the camera, turned a little to the screen
constexpr Vec3 kSelectionView{0.0f, 1.0f, -3.3f};

constexpr Color kFloor{0.16f, 0.16f, 0.2f, 1.0f};
constexpr Color kWall{0.2f, 0.22f, 0.32f, 1.0f};
constexpr Color kWallStripe{0.95f, 0.7f, 0.2f, 1.0f};
constexpr Color kStandBase{0.22f, 0.22f, 0.27f, 1.0f};
constexpr Color kStandTop{0.86f, 0.62f, 0.16f, 1.0f};

// Squares turned a little further each make a round plinth: a dark drum with a gold top.
void buildStand(engine::Scene& scene, GameObject& room) {
  constexpr int kTurns = 12;
  GameObject& stand = scene.createObject("Stand", &room);
  stand.transform().setLocalPosition(kStandAt);
  auto& shapes = stand.addComponent<engine::ShapeRenderer>();
  const float side = kStandRadius * 1.5f;
  const float base = kStandHeight - 0.05f;
  castContactShadow(stand, {side * 0.45f, 0.0f, side * 0.45f});
  for (int turn = 0; turn < kTurns; ++turn) {
    const engine::Quat yaw = engine::Quat::euler({0, 90.0f * static_cast<float>(turn) / kTurns, 0});
    shapes.add({engine::ShapeKind::Box, {0, base / 2, 0}, {side, base, side}, yaw, kStandBase});
    shapes.add(
        {engine::ShapeKind::Box, {0, base + 0.025f, 0}, {side * 0.94f, 0.05f, side * 0.94f}, yaw, kStandTop});
  }
}

void buildRoom(engine::Scene& scene) {
  GameObject& room = scene.createObject("Showroom");
  sceneryBlock(scene, room, "Floor", {0, -0.05f, 0}, {40, 0.1f, 30}, kFloor);
  sceneryBlock(scene, room, "BackWall", {0, 5, 4.5f}, {40, 10, 0.2f}, kWall);
  sceneryBlock(scene, room, "Stripe", {0, 0.6f, 4.38f}, {40, 0.08f, 0.02f}, kWallStripe);
  sceneryBlock(scene, room, "StripeHigh", {0, 2.9f, 4.38f}, {40, 0.04f, 0.02f}, kWallStripe);
  for (float x : {-6.0f, -1.2f, 3.6f, 8.4f}) {
    sceneryBlock(scene, room, "Pillar", {x, 5, 4.1f}, {0.5f, 10, 0.5f}, {0.26f, 0.28f, 0.38f, 1.0f});
  }
  buildStand(scene, room);
  if (platform::presentationSettings().effects) dressShowroomStage(scene, room, kStandAt);

  struct Lamp {
    const char* name;
    Vec3 at;
    Color color;
    float intensity;
    float range;
  };
  const Lamp lamps[] = {
      {"SpotLight", {kStandAt.x + 0.4f, 3.2f, -1.2f}, {1.0f, 0.95f, 0.85f, 1.0f}, 1.3f, 6.0f},
      {"RimLight", {kStandAt.x - 0.6f, 2.4f, 1.6f}, {0.45f, 0.6f, 1.0f, 1.0f}, 0.9f, 4.0f},
      {"RoomLight", {2.5f, 4.0f, 1.0f}, {0.8f, 0.8f, 1.0f, 1.0f}, 0.5f, 9.0f},
  };
  for (const Lamp& lamp : lamps) {
    GameObject& object = scene.createObject(lamp.name, &room);
    object.transform().setLocalPosition(lamp.at);
    auto& light = object.addComponent<engine::Light>();
    light.color = lamp.color;
    light.intensity = lamp.intensity;
    light.range = lamp.range;
  }
}

engine::ClipPlayer& buildCamera(engine::Scene& scene) {
  GameObject& camera = scene.createObject("Main Camera");
  camera.transform().setLocalPosition(kSelectionView);
  camera.transform().setLocalEulerAngles({-2, 0, 0});  // a touch upwards: the fighter looks tall
  return addClips(camera, {"camera_showroom.json"});
}

// A fighter on the stand only stands there: its ragdoll's bodies, shapes and joints stay out of
// the physics world, so stepping to another fighter adds and removes none of them.
void standStill(GameObject& body) {
  for (auto* part : body.getComponentsInChildren<engine::RigidBody>(true)) part->setEnabled(false);
  for (auto* part : body.getComponentsInChildren<engine::Collider>(true)) part->setEnabled(false);
  for (auto* part : body.getComponentsInChildren<engine::Joint>(true)) part->setEnabled(false);
}

struct Models {
  std::vector<GameObject*> bodies;
  std::vector<CarSpecification*> records;
};

// The duel's own characters, each waiting inactive on the stand with its record on it.
Models buildModels(engine::Scene& scene) {
  GameObject& group = scene.createObject("ArmyTanks");
  group.transform().setLocalPosition({kStandAt.x, kStandHeight, kStandAt.z});
  group.transform().setLocalEulerAngles({0, kFacing, 0});
  Models out;
  for (int i = 0; i < kCharacterCount; ++i) {
    const Fighter fighter = buildCharacter(scene, i, &group);
    GameObject& body = *fighter.body.root;
    standStill(body);
    // On sale up close: the full mesh at any size, its face exactly as modelled.
    body.getComponent<engine::SkinnedMeshRenderer>()->farModel.reset();
    const Record& r = kRecords[static_cast<std::size_t>(i)];
    auto& record = body.addComponent<CarSpecification>();
    record.name = std::string(fighter.look->name);
    record.power = r.power;
    record.weight = r.weight;
    record.torque = r.torque;
    record.damage = r.damage;
    record.price = r.price;
    body.setActive(false);
    out.bodies.push_back(&body);
    out.records.push_back(&record);
  }
  return out;
}

// ---- Widgets ---------------------------------------------------------------------------------

// Where the fighter on the stand shows, in canvas pixels: the widgets about it line up on this.
constexpr float kModelX = -565.0f;

constexpr Color kPanel{0.1f, 0.1f, 0.15f, 0.85f};
constexpr Color kBlue{0.15f, 0.45f, 0.85f, 1.0f};
constexpr Color kGreen{0.2f, 0.72f, 0.3f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.1f, 1.0f};
constexpr Color kOrange{0.95f, 0.5f, 0.12f, 1.0f};
constexpr Color kMuted{0.7f, 0.72f, 0.8f, 1.0f};

engine::Text& labelOf(engine::Button& button) {
  return *button.transform().find("Label")->gameObject().getComponent<engine::Text>();
}

engine::Button& button(engine::Scene& scene, GameObject& parent, std::string name, Place place,
                       std::string label, int fontSize, Color color, engine::Behaviour& target,
                       std::string_view operation) {
  engine::Button& b =
      createButton(scene, parent, std::move(name), place, std::move(label), target, operation);
  b.gameObject().getComponent<engine::Image>()->color = color;
  labelOf(b).fontSize = fontSize;
  // The green buttons speak in the titles' voice, as the menus' do.
  if (color == kGreen) labelOf(b).face = engine::TextFace::Display;
  return b;
}

engine::Image& coinIcon(engine::Scene& scene, GameObject& parent, float x, float y, float size) {
  return createCoin(scene, parent, "CoinIcon", x, y, size);
}

struct Selection {
  GameObject* root = nullptr;
  engine::ClipPlayer* clips = nullptr;
  GameObject* prev = nullptr;
  GameObject* next = nullptr;
  GameObject* video = nullptr;
  engine::Text* cash = nullptr;
  engine::Text* power = nullptr;
  engine::Text* weight = nullptr;
  engine::Text* torque = nullptr;
  engine::Text* damage = nullptr;
  GameObject* lock = nullptr;
  GameObject* buy = nullptr;
  GameObject* play = nullptr;
  engine::Text* name = nullptr;
  engine::Text* place = nullptr;
};

// Back and title at the top left; cash and the video at the top right.
void buildTopBar(engine::Scene& scene, GameObject& ui, CarSelectionScript& screen, Selection& s) {
  GameObject& top = createGroup(scene, ui, "TopBar", {0, 0, 1920, 1080});
  anchorTo(top, kTop);
  // Upright, only Back keeps the row beside the banner; the title and the cash take the row under it.
  uprightAt(
      button(scene, top, "BackButton", {-875, 470, 110, 110}, "<", 64, kBlue, screen, "BackButton_OnClick")
          .gameObject(),
      kCentre, -465, 470);
  uprightAt(createText(scene, top, "Title", {-575, 470, 460, 100}, "SELECT FIGHTER", 52).gameObject(),
            kCentre, -270, -80);

  GameObject& cash = createGroup(scene, top, "Cash", {0, 0, 1920, 1080});
  uprightAt(cash, kCentre, -400, -550);
  createImage(scene, cash, "CashPanel", {700, 470, 380, 96}, kPanel);
  coinIcon(scene, cash, 560, 470, 48);
  s.cash = &createText(scene, cash, "CashText", {730, 470, 280, 80}, "0", 56);

  engine::Button& video = button(scene, cash, "VideoButton", {700, 355, 380, 104}, "+100", 50, kOrange,
                                 screen, "VideoButton_OnClick");
  labelOf(video).transform().setLocalPosition({52, 0, 0});
  labelOf(video).width = 150;
  createText(scene, video.gameObject(), "Caption", {-100, 16, 150, 40}, "FREE", 34);
  createText(scene, video.gameObject(), "Hint", {-100, -22, 150, 34}, "watch video", 24).color = {1, 1, 1,
                                                                                                  0.85f};
  coinIcon(scene, video.gameObject(), 158, 0, 34);
  s.video = &video.gameObject();
}

// A locked fighter stands behind a dim veil with a padlock on its chest; a tap on it asks to
// unlock. The veil is the button's own image, so the whole of it takes the tap.
GameObject& buildLock(engine::Scene& scene, GameObject& stand, CarShowroom& showroom) {
  const Place veil{kModelX, 40, 400, 620};
  engine::Image& shade = createImage(scene, stand, "LockedImage", veil, {0.04f, 0.04f, 0.1f, 0.5f});
  shade.raycastTarget = true;
  GameObject& lock = shade.gameObject();
  auto& tap = lock.addComponent<engine::Button>();
  tap.width = veil.width;
  tap.height = veil.height;
  tap.onClick.emplace_back(showroom, "LockButton_OnClick");

  GameObject& padlock = createGroup(scene, lock, "Padlock", {0, 60, 130, 170});
  const Color steel{0.78f, 0.8f, 0.86f, 1.0f};
  const Color hole{0.3f, 0.2f, 0.05f, 1.0f};
  createImage(scene, padlock, "ShackleLeft", {-32, 50, 16, 70}, steel);
  createImage(scene, padlock, "ShackleRight", {32, 50, 16, 70}, steel);
  createImage(scene, padlock, "ShackleTop", {0, 85, 80, 16}, steel);
  createImage(scene, padlock, "Body", {0, -10, 124, 100}, kGold);
  createImage(scene, padlock, "Keyhole", {0, 0, 22, 22}, hole).transform().setLocalEulerAngles({0, 0, 45});
  createImage(scene, padlock, "KeySlot", {0, -22, 10, 34}, hole);
  createText(scene, lock, "Caption", {0, -60, 360, 50}, "TAP TO UNLOCK", 32);
  return lock;
}

// The stepping arrows: the screen greys an arrow at its end and whitens it otherwise, so the
// arrow's image takes that colour and its glyph is dark.
GameObject& arrow(engine::Scene& scene, GameObject& parent, std::string name, Place place, std::string glyph,
                  CarSelectionScript& screen, std::string_view operation) {
  engine::Button& b =
      button(scene, parent, std::move(name), place, std::move(glyph), 88, Color::white(), screen, operation);
  labelOf(b).color = {0.1f, 0.16f, 0.32f, 1.0f};
  return b.gameObject();
}

// Under and beside the stand: the arrows, the fighter's name and place, the lock.
void buildStandBar(engine::Scene& scene, GameObject& ui, CarSelectionScript& screen, CarShowroom& showroom,
                   Selection& s) {
  GameObject& stand = createGroup(scene, ui, "StandBar", {0, 0, 1920, 1080});
  // Upright, the view keeps its width, so the fighter shows as much smaller and nearer the middle.
  uprightAt(stand, kCentre, 0, 0, engine::Canvas::kReferenceHeight / engine::Canvas::kReferenceWidth);
  s.prev = &arrow(scene, stand, "PrevButton", {kModelX - 320, -110, 110, 150}, "<", screen, "PreviousCar");
  s.next = &arrow(scene, stand, "NextButton", {kModelX + 320, -110, 110, 150}, ">", screen, "NextCar");
  // Upright, the arrows come in a little, so a fingertip's worth of them stays on the screen.
  uprightAt(*s.prev, kCentre, kModelX - 250, -110);
  uprightAt(*s.next, kCentre, kModelX + 250, -110);
  createImage(scene, stand, "NamePlate", {kModelX, -450, 460, 120}, kPanel);
  s.name = &createText(scene, stand, "FighterName", {kModelX, -432, 480, 76}, "", 64);
  s.place = &createText(scene, stand, "FighterPlace", {kModelX, -488, 300, 36}, "", 28);
  s.place->color = kMuted;
  s.lock = &buildLock(scene, stand, showroom);
}

// The record of the shown fighter, one row per number.
void buildStatsCard(engine::Scene& scene, GameObject& ui, Selection& s) {
  GameObject& card = createGroup(scene, ui, "StatsCard", {0, 0, 1920, 1080});
  GameObject& panel = createImage(scene, card, "Panel", {650, 30, 560, 440}, kPanel).gameObject();
  uprightAt(panel, kCentre, 255, -50, 0.85f);  // beside the fighter
  createText(scene, panel, "Heading", {0, 170, 500, 70}, "FIGHTER STATS", 44).color = kGold;
  struct Row {
    const char* label;
    engine::Text** value;
  };
  const Row rows[] = {
      {"POWER", &s.power}, {"WEIGHT", &s.weight}, {"TORQUE", &s.torque}, {"DAMAGE", &s.damage}};
  float y = 85;
  for (const Row& row : rows) {
    const std::string name(row.label);
    createImage(scene, panel, name + "Line", {0, y - 42, 480, 2}, {1, 1, 1, 0.15f});
    engine::Text& label = createText(scene, panel, name + "Label", {-115, y, 230, 64}, name, 38);
    label.color = kMuted;
    label.align = engine::TextAlign::Left;
    engine::Text& value = createText(scene, panel, name + "Value", {125, y, 220, 64}, "", 48);
    value.align = engine::TextAlign::Right;
    *row.value = &value;
    y -= 85;
  }
}

// Buy with the price, or play: one of the two shows in the same place; a tip beside them.
void buildActionBar(engine::Scene& scene, GameObject& ui, CarSelectionScript& screen, Selection& s) {
  GameObject& bar = createGroup(scene, ui, "ActionBar", {0, 0, 1920, 1080});
  anchorTo(bar, kBottom);
  const Place place{650, -330, 460, 140};
  // The label, the button's first child, is the price.
  engine::Button& buy = button(scene, bar, "BuyButton", place, "0", 60, kOrange, screen, "PurchaseCar");
  labelOf(buy).transform().setLocalPosition({95, 0, 0});
  labelOf(buy).width = 230;
  createText(scene, buy.gameObject(), "Caption", {-150, 0, 140, 80}, "BUY", 56);
  coinIcon(scene, buy.gameObject(), -40, 0, 44);
  s.buy = &buy.gameObject();
  s.play = &button(scene, bar, "PlayButton", place, "PLAY", 72, kGreen, screen, "LetsStart").gameObject();
  for (GameObject* action : {s.buy, s.play}) uprightAt(*action, kCentre, 0, -340);
  createText(scene, bar, "Tip", {0, -480, 620, 44}, "Win duels to earn cash for new fighters", 30).color =
      kMuted;
}

Selection buildSelectionUI(engine::Scene& scene, GameObject& canvas, CarSelectionScript& screen,
                           CarShowroom& showroom) {
  Selection s;
  s.root = &createGroup(scene, canvas, "SelectionUI", {0, 0, 1920, 1080});
  buildStandBar(scene, *s.root, screen, showroom, s);
  buildStatsCard(scene, *s.root, s);
  buildActionBar(scene, *s.root, screen, s);
  buildTopBar(scene, *s.root, screen, s);
  // Slides in whenever it shows, the scene's start included.
  s.clips = &addClips(*s.root, {"ui_selection.json"}, true);
  return s;
}

// The scene's own main menu, where Back leads: the game's name and Play at the right, beside the
// fighter on its stand and clear of the banner.
GameObject& buildMainMenuUI(engine::Scene& scene, GameObject& canvas, CarShowroom& showroom,
                            engine::ClipPlayer*& clips) {
  GameObject& menu = createGroup(scene, canvas, "MainMenuUI", {0, 0, 1920, 1080});
  GameObject& title = createGroup(scene, menu, "TitleGroup", {0, 0, 1920, 1080});
  const Color shadow{0.05f, 0.05f, 0.1f, 0.8f};
  for (const auto& [word, y] : {std::pair{"SLAP", 312.0f}, std::pair{"DUEL", 150.0f}}) {
    const std::string name(word);
    createText(scene, title, name + "Shadow", {658, y - 8, 600, 150}, word, 170).color = shadow;
    createText(scene, title, name, {650, y, 600, 150}, word, 170).color = kGold;
  }
  createText(scene, title, "Tagline", {650, 40, 600, 50}, "Pick a fighter. Win. Slap harder.", 34).color =
      kMuted;
  GameObject& play = createGroup(scene, menu, "PlayGroup", {650, -250, 460, 140});
  button(scene, play, "PlayButton", {0, 0, 460, 140}, "PLAY", 72, kGreen, showroom, "PlayButton_OnClick");
  clips = &addClips(menu, {"ui_showroom_menu.json"}, true);
  menu.setActive(false);
  return menu;
}

struct DialogButton {
  const char* name;
  const char* label;
  Color color;
  engine::Behaviour& target;
  const char* operation;
};

struct Dialog {
  GameObject* root;
  GameObject* panel;
  engine::Text* message;
};

// A hidden dialog below the banner: a shade over the screen, a panel with its title, message and
// buttons. It plays "ExitDialog_Show" whenever it shows.
Dialog buildDialog(engine::Scene& scene, GameObject& canvas, const char* name, const char* title,
                   const char* message, const std::vector<DialogButton>& buttons) {
  GameObject& dialog = createGroup(scene, canvas, name, {0, 0, 1920, 1080});
  auto& shade = createImage(scene, dialog, "Shade", {0, 0, 1920, 1080}, {0, 0, 0, 0.6f});
  fillScreen(shade.gameObject());
  shade.raycastTarget = true;
  GameObject& panel =
      createImage(scene, dialog, "Panel", {0, -290, 1000, 440}, {0.12f, 0.14f, 0.22f, 0.97f}).gameObject();
  keepClearOfBanner(panel, 1000, 440);
  createText(scene, panel, "Title", {0, 150, 760, 90}, title, 64).color = kGold;
  engine::Text& text = createText(scene, panel, "Message", {0, 45, 900, 80}, message, 40);
  const float spacing = 320;
  float x = -spacing * (static_cast<float>(buttons.size()) - 1) / 2;
  for (const DialogButton& b : buttons) {
    button(scene, panel, b.name, {x, -120, 280, 110}, b.label, 48, b.color, b.target, b.operation);
    x += spacing;
  }
  addClips(dialog, {"ui_exit_dialog.json"}, true);
  dialog.setActive(false);
  return {&dialog, &panel, &text};
}

// The banner stays up over this scene's loads: the overlay's lines move below it, and the
// screen's own "get ready" goes on the overlay's canvas, drawn over its cover.
GameObject& buildLoading(engine::Scene& scene, LoadingScript& overlay) {
  for (engine::Transform* line : overlay.loadingBg->transform().children()) {
    Vec3 at = line->localPosition();
    at.y -= 330;
    line->setLocalPosition(at);
  }
  engine::Text& ready =
      createText(scene, overlay.gameObject(), "LoadingImage", {0, -85, 1200, 120}, "GET READY!", 100);
  ready.color = kGold;
  ready.gameObject().setActive(false);
  return ready.gameObject();
}

void wire(CarSelectionScript& c, SoundManagerScript& sounds, LoadingScript& overlay, const Models& models,
          const Selection& s) {
  c.soundManager_Script = &sounds;
  c.loadingScript = &overlay;
  c.carSpecification = models.records;
  c.armyTanks = models.bodies;
  c.unlockPaticle = unlockEffect();
  c.dollerParticle = cashRewardEffect();
  c.play_Button = s.play;
  c.buy_Button = s.buy;
  c.carPrev_Button = s.prev;
  c.carNext_Button = s.next;
  c.videoButton = s.video;
  c.playerdollar_text = s.cash;
  c.selectionAnimtion = s.clips;
  c.selection_UI = s.root;
  c.power_Text = s.power;
  c.weight_Text = s.weight;
  c.torque_Text = s.torque;
  c.damage_Text = s.damage;
  c.lockedImage = s.lock;
}

}  // namespace

engine::SceneBuild buildCarSelection(engine::Scene& scene) {
  buildRoom(scene);
  engine::ClipPlayer& cameraClips = buildCamera(scene);
  SoundManagerScript& sounds = buildSoundManager(scene);
  LoadingScript& overlay = buildLoadingOverlay(scene);
  co_yield 0.2f;

  const Models models = buildModels(scene);
  co_yield 0.6f;

  auto& selection = scene.createObject("CarSelection").addComponent<CarSelectionScript>();
  auto& showroom = selection.gameObject().addComponent<CarShowroom>();
  GameObject& canvas = createCanvas(scene, "SelectionCanvas", 0);
  const Selection s = buildSelectionUI(scene, canvas, selection, showroom);
  wire(selection, sounds, overlay, models, s);
  selection.mmCameraAnimation = &cameraClips;
  selection.mainMenu_UI = &buildMainMenuUI(scene, canvas, showroom, selection.mMAnimation);
  selection.loading_Image = &buildLoading(scene, overlay);

  // At the unlocked fighter's chest, in front of it.
  GameObject& burst = scene.createObject("UnlockParticlePosition");
  burst.transform().setLocalPosition({kStandAt.x, kStandHeight + 1.2f, kStandAt.z - 0.3f});
  selection.unlockPaticlePostion = &burst.transform();

  GameObject& dialogs = createCanvas(scene, "DialogCanvas", 50);
  const Dialog poor = buildDialog(scene, dialogs, "NotEnoughCashDialog", "NOT ENOUGH CASH",
                                  "Win duels or watch a video to earn more.",
                                  {{"OKButton", "OK", kBlue, selection, "NotEnoughCash_BackButton"}});
  button(scene, *poor.panel, "CloseButton", {445, 165, 80, 80}, "X", 44, {0.55f, 0.2f, 0.2f, 1.0f}, selection,
         "DialogBackButton_OnClick");
  selection.notEnoughCash_ForCar_Dialog = poor.root;
  const Dialog ask = buildDialog(scene, dialogs, "BuyCarDialog", "UNLOCK FIGHTER", "",
                                 {{"YesButton", "YES", kGreen, selection, "Yes_BuyCar_Button"},
                                  {"NoButton", "NO", kBlue, selection, "No_BuyCar_Button"}});
  selection.buyCar_Dailog = ask.root;

  showroom.selection = &selection;
  showroom.soundManager_Script = &sounds;
  showroom.fighterName = s.name;
  showroom.fighterPlace = s.place;
  showroom.unlockQuestion = ask.message;

  scene.createObject("AdvertListener").addComponent<AdvertEventListener>().carSelectionScript = &selection;
}

}  // namespace scenes
