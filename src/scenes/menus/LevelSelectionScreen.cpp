#include "scenes/menus/LevelSelectionScreen.h"

#include <array>

#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "menus/LevelSelectionScript.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/MenuKit.h"
#include "scenes/menus/LevelPictures.h"

namespace scenes {
namespace {

using menu_colors::kAccent;
using menu_colors::kInk;
using menu_colors::kMuted;
using menu_colors::kTray;

constexpr float kPageWidth = 730;
constexpr float kStripHome = 100;
constexpr float kCardWidth = 210;
constexpr float kCardHeight = 270;
constexpr float kCardsY = -265;
constexpr float kPanelX = 650;  // both panels, clear of the banner (its edges at x ±336)
// Upright, the title and both panels, side by side and a little smaller, stand under the banner.
constexpr float kUprightPanelX = 272;
constexpr float kUprightPanelY = -300;
constexpr float kUprightPanelScale = 0.85f;
constexpr engine::Color kCardFace{0.20f, 0.23f, 0.34f, 1.0f};
constexpr engine::Color kWell{0.13f, 0.15f, 0.24f, 1.0f};
constexpr engine::Color kLockCover{0.02f, 0.03f, 0.06f, 0.8f};

// Softer than the picked level's own difficulty colours, which the selection sets itself.
struct Band {
  int upTo;
  const char* label;
  engine::Color color;
};
constexpr std::array<Band, 3> kBands = {{
    {3, "EASY", {0.35f, 0.85f, 0.35f, 1.0f}},
    {6, "MEDIUM", {0.95f, 0.72f, 0.10f, 1.0f}},
    {kLevelCount, "HARD", {0.90f, 0.25f, 0.25f, 1.0f}},
}};

const Band& bandOf(int level) {
  for (const Band& band : kBands) {
    if (level <= band.upTo) return band;
  }
  return kBands.back();
}

// The page and the slot on it of each level, three a page, then two.
struct Slot {
  int page;
  float x;
};
constexpr std::array<Slot, kLevelCount> kSlots = {{
    {0, -240},
    {0, 0},
    {0, 240},
    {1, -240},
    {1, 0},
    {1, 240},
    {2, -120},
    {2, 120},
    {3, -120},
    {3, 120},
}};

engine::GameObject& buildLock(engine::Scene& scene, engine::GameObject& card) {
  engine::GameObject& lock = createGroup(scene, card, "Lock", {0, 0, kCardWidth, kCardHeight});
  createImage(scene, lock, "Cover", {0, 0, kCardWidth, kCardHeight}, kLockCover);
  createImage(scene, lock, "ShackleLeft", {-18, 72, 9, 34}, kMuted);
  createImage(scene, lock, "ShackleRight", {18, 72, 9, 34}, kMuted);
  createImage(scene, lock, "ShackleTop", {0, 90, 45, 9}, kMuted);
  createImage(scene, lock, "Body", {0, 40, 72, 56}, kAccent);
  createImage(scene, lock, "Keyhole", {0, 40, 10, 22}, kInk);
  // Over the picture, so the level's name still reads dimly under the cover.
  createText(scene, lock, "Label", {0, -8, 200, 40}, "LOCKED", 32).color = kMuted;
  return lock;
}

// A card: the room's picture with its number and day or night badge, its name and difficulty,
// and the lock over it all. A press picks the level, then moves the highlight onto the card.
engine::GameObject& buildCard(engine::Scene& scene, engine::GameObject& strip, int level,
                              LevelSelectionScript& selection, LevelSelectionScreen& out) {
  const LevelLook& look = levelLooks()[static_cast<std::size_t>(level - 1)];
  engine::GameObject& card = createImage(scene, strip, "LevelNo" + std::to_string(level),
                                         {cardStripX(level), 0, kCardWidth, kCardHeight}, kCardFace)
                                 .gameObject();
  auto& button = card.addComponent<engine::Button>();
  button.width = kCardWidth;
  button.height = kCardHeight;
  onTap(button, selection, "PressedLeveButton_OnClick", level);
  onTap(button, selection, "ChangeHove", &card);

  buildLevelPicture(scene, card, "Picture", {0, 42, 190, 160}, level);
  buildBadge(scene, card, "TimeBadge", 72, 98, 40, isNightLevel(level));
  createImage(scene, card, "NumberPlate", {-70, 98, 48, 48}, kAccent);
  createText(scene, card, "Number", {-70, 98, 48, 48}, std::to_string(level), 32).color = kInk;
  createText(scene, card, "Name", {0, -62, 204, 40}, std::string(look.name), 28);
  const Band& band = bandOf(level);
  createImage(scene, card, "Difficulty", {0, -104, 190, 38}, band.color);
  createText(scene, card, "DifficultyLabel", {0, -104, 190, 38}, band.label, 26).color = kInk;
  out.locks.push_back(&buildLock(scene, card));
  return card;
}

// Four bars around a card, so the card still shows inside.
engine::Transform& buildHighlight(engine::Scene& scene, engine::GameObject& card) {
  engine::GameObject& frame = createGroup(scene, card, "HoverFrame", {0, 0, kCardWidth, kCardHeight});
  constexpr float t = 9, w = kCardWidth + 2 * t, h = kCardHeight + 2 * t;
  createImage(scene, frame, "Top", {0, (h - t) / 2, w, t}, kAccent);
  createImage(scene, frame, "Bottom", {0, -(h - t) / 2, w, t}, kAccent);
  createImage(scene, frame, "Left", {-(w - t) / 2, 0, t, h}, kAccent);
  createImage(scene, frame, "Right", {(w - t) / 2, 0, t, h}, kAccent);
  return frame.transform();
}

void buildPicturePanel(engine::Scene& scene, engine::GameObject& panels, LevelSelectionScreen& out) {
  engine::GameObject& panel =
      menuPanel(scene, panels, "PicturePanel", {-kPanelX, 215, 600, 380}).gameObject();
  uprightAt(panel, kCentre, -kUprightPanelX, kUprightPanelY, kUprightPanelScale);
  out.bigPicture = &createImage(scene, panel, "LevelBigImage", {0, -12, 560, 320}, kWell);
  auto& pictures = out.bigPicture->gameObject().addComponent<PictureSwitch>();
  pictures.image = out.bigPicture;
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string name = levelPictureName(level);
    engine::GameObject& drawing =
        buildLevelPicture(scene, out.bigPicture->gameObject(), name, {0, 0, 560, 320}, level);
    createImage(scene, drawing, "NameStrip", {0, -134, 560, 52}, {0.0f, 0.0f, 0.0f, 0.6f});
    createText(scene, drawing, "Name", {0, -134, 540, 52},
               std::string(levelLooks()[static_cast<std::size_t>(level - 1)].name), 40);
    pictures.drawings.emplace_back(name, &drawing);
    out.bigPictures.push_back(name);
  }
  out.bigPicture->sprite = out.bigPictures.front();
  pictures.show();
  createImage(scene, panel, "PickedPlate", {-232, 112, 88, 88}, kAccent);
  out.pickedNumber = &createText(scene, panel, "PickedNumber", {-232, 112, 88, 88}, "1", 56);
  out.pickedNumber->color = kInk;
}

void buildInfoPanel(engine::Scene& scene, engine::GameObject& panels, LevelSelectionScreen& out) {
  engine::GameObject& panel = menuPanel(scene, panels, "InfoPanel", {kPanelX, 215, 600, 380}).gameObject();
  uprightAt(panel, kCentre, kUprightPanelX, kUprightPanelY, kUprightPanelScale);
  createText(scene, panel, "Heading", {0, 140, 540, 50}, "YOUR NEXT DUEL", 34).color = kMuted;
  out.levelNumber = &createText(scene, panel, "LevelNumber", {0, 70, 540, 100}, "Level 1", 84);
  out.difficulty = &createText(scene, panel, "Difficulty", {0, -15, 540, 70}, "Easy", 60);
  out.dayOrNight = &createImage(scene, panel, "DayAndNight", {-180, -115, 110, 110}, {0, 0, 0, 0});
  auto& badges = out.dayOrNight->gameObject().addComponent<PictureSwitch>();
  badges.image = out.dayOrNight;
  for (bool night : {false, true}) {
    const std::string name(night ? kNightBadge : kDayBadge);
    engine::GameObject& badge = buildBadge(scene, out.dayOrNight->gameObject(), name, 0, 0, 110, night);
    createText(scene, badge, "Caption", {230, 0, 320, 70}, night ? "NIGHT DUEL" : "DAY DUEL", 44).align =
        engine::TextAlign::Left;
    badges.drawings.emplace_back(name, &badge);
  }
  out.dayOrNight->sprite = std::string(kDayBadge);
  badges.show();
}

void buildCardArea(engine::Scene& scene, engine::GameObject& tray, LevelSelectionScript& selection,
                   LevelSelectionScreen& out) {
  out.cardArea = &createGroup(scene, tray, "LevelCards", {0, kCardsY, 1920, 320});
  createImage(scene, *out.cardArea, "Well", {0, 0, kPageWidth + 20, 310}, kWell);
  out.strip = &createGroup(scene, *out.cardArea, "LevelStrip", {kStripHome, 0, 4 * kPageWidth, kCardHeight});
  engine::GameObject* first = nullptr;
  for (int level = 1; level <= kLevelCount; ++level) {
    engine::GameObject& card = buildCard(scene, *out.strip, level, selection, out);
    if (!first) first = &card;
  }
  out.firstCard = &first->transform();
  out.highlight = &buildHighlight(scene, *first);
  // Nothing clips widgets, so the cards of the other pages slide under two covers in the tray's
  // colour; the covers also take the presses, so a hidden card cannot be picked.
  const float coverWidth = 960 - kPageWidth / 2;
  for (float side : {-1.0f, 1.0f}) {
    createImage(scene, *out.cardArea, side < 0 ? "CoverLeft" : "CoverRight",
                {side * (kPageWidth / 2 + coverWidth / 2), 0, coverWidth, 330}, kTray)
        .raycastTarget = true;
  }
  engine::Button& previous = onTap(
      menuButton(scene, *out.cardArea, "PrevLevelButton", {-470, 0, 120, 130}, "<", ButtonStyle::Arrow, 72),
      selection, "PreviousButton_OnClick");
  engine::Button& next = onTap(
      menuButton(scene, *out.cardArea, "NextLevelButton", {470, 0, 120, 130}, ">", ButtonStyle::Arrow, 72),
      selection, "NextButton_OnClick");
  out.previousPage = previous.gameObject().getComponent<engine::Image>();
  out.nextPage = next.gameObject().getComponent<engine::Image>();
}

void buildLockDialog(engine::Scene& scene, engine::GameObject& tray, LevelSelectionScript& selection,
                     LevelSelectionScreen& out) {
  engine::GameObject& dialog = menuPanel(scene, tray, "LockDialog", {0, kCardsY, 940, 320}).gameObject();
  createImage(scene, dialog, "ShackleLeft", {-360, 40, 12, 44}, kMuted);
  createImage(scene, dialog, "ShackleRight", {-320, 40, 12, 44}, kMuted);
  createImage(scene, dialog, "ShackleTop", {-340, 64, 52, 12}, kMuted);
  createImage(scene, dialog, "LockBody", {-340, 8, 96, 76}, kAccent);
  createImage(scene, dialog, "Keyhole", {-340, 8, 14, 30}, kInk);
  createText(scene, dialog, "Title", {60, 90, 700, 80}, "LEVEL LOCKED", 64).color = kAccent;
  createText(scene, dialog, "Message", {60, 10, 700, 90}, "Win the level before it to open this one.", 38);
  onTap(menuButton(scene, dialog, "OKButton", {60, -95, 260, 86}, "OK", ButtonStyle::Play, 48), selection,
        "Locked_OKBUtton_OnClick");
  out.lockDialog = &dialog;
}

}  // namespace

float cardStripX(int levelNumber) {
  const Slot& slot = kSlots[static_cast<std::size_t>(levelNumber - 1)];
  return -kStripHome + kPageWidth * static_cast<float>(slot.page) + slot.x;
}

LevelSelectionScreen buildLevelSelectionScreen(engine::Scene& scene, engine::GameObject& canvas,
                                               LevelSelectionScript& selection) {
  LevelSelectionScreen out;
  out.root = &createGroup(scene, canvas, "LevelSelectionUI", {0, 0, 1920, 1080});
  engine::GameObject& panels = createGroup(scene, *out.root, "InfoPanels", {0, 0, 1920, 1080});
  anchorTo(panels, kTop);
  uprightAt(createText(scene, panels, "Title", {-kPanelX, 475, 600, 90}, "SELECT LEVEL", 68).gameObject(),
            kCentre, 0, -75);
  buildPicturePanel(scene, panels, out);
  buildInfoPanel(scene, panels, out);

  engine::GameObject& tray = createGroup(scene, *out.root, "CardTray", {0, 0, 1920, 1080});
  anchorTo(tray, kBottom);
  createImage(scene, tray, "Tray", {0, -300, 1920, 480}, kTray);
  createImage(scene, tray, "TrayRule", {0, -62, 1920, 6}, kAccent);
  buildCardArea(scene, tray, selection, out);
  buildLockDialog(scene, tray, selection, out);
  uprightButtonAt(
      onTap(menuButton(scene, tray, "BackButton", {-780, -475, 260, 90}, "BACK", ButtonStyle::Danger, 44),
            selection, "BackButton_OnClick"),
      kCentre, -300, -475);
  uprightButtonAt(
      onTap(menuButton(scene, tray, "StartButton", {780, -475, 300, 100}, "START", ButtonStyle::Play, 56),
            selection, "StartButton_OnClick"),
      kCentre, 300, -475);

  // Each time the interface shows, the clip brings the panels down and the tray up.
  out.clips = &addClips(*out.root, {"ui_level_selection.json"}, true);
  out.root->setActive(false);
  return out;
}

}  // namespace scenes
