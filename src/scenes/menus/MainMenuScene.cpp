#include "scenes/menus/MainMenuScene.h"

#include <cmath>
#include <string>

#include "ads/AdvertEventListener.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ShapeRenderer.h"
#include "engine/Tween.h"
#include "engine/ui/Widget.h"
#include "menus/LevelSelectionScript.h"
#include "menus/LoadingScript.h"
#include "menus/MainMenuScript.h"
#include "menus/StageEntry.h"
#include "platform/Presentation.h"
#include "scenes/duel/RoomProps.h"
#include "scenes/kit/Characters.h"
#include "scenes/kit/LoadingOverlay.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/kit/SoundKit.h"
#include "scenes/kit/WidgetKit.h"
#include "scenes/menus/LevelPictures.h"
#include "scenes/menus/LevelSelectionScreen.h"
#include "scenes/menus/MainMenuScreen.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr std::string_view kMenuClip = "MMAnimation";
constexpr std::string_view kCameraClip = "MMCameraAnimation";

// On the main-menu interface: each time it shows, its buttons slide in, and when it comes back
// from the level selection the camera swings back to the menu's view.
class MenuShown : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(MenuShown)
 public:
  engine::ClipPlayer* menu = nullptr;
  engine::ClipPlayer* camera = nullptr;

  void onEnable() override {
    engine::ClipState& in = *menu->state(kMenuClip);
    in.time = 0.0f;
    menu->playForwards(kMenuClip);
    if (shownBefore_) camera->playBackwards(kCameraClip);
    shownBefore_ = true;
  }

 private:
  bool shownBefore_ = false;
};

void light(engine::Scene& scene, GameObject& parent, const char* name, Vec3 at, engine::Color color,
           float intensity, float range) {
  GameObject& lamp = scene.createObject(name, &parent);
  lamp.transform().setLocalPosition(at);
  auto& l = lamp.addComponent<engine::Light>();
  l.color = color;
  l.intensity = intensity;
  l.range = range;
}

// A back room after hours: a long table under a warm lamp, two fighters sizing each other up.
GameObject& buildBackdrop(engine::Scene& scene) {
  GameObject& root = scene.createObject("MainMenuObjects");
  sceneryBlock(scene, root, "Floor", {0, -0.5f, 0}, {20, 1, 20}, {0.32f, 0.22f, 0.16f, 1});
  sceneryBlock(scene, root, "WallFar", {-5, 2.5f, 0}, {0.2f, 5, 20}, {0.18f, 0.22f, 0.38f, 1});
  sceneryBlock(scene, root, "WallLeft", {0, 2.5f, -6}, {20, 5, 0.2f}, {0.22f, 0.18f, 0.34f, 1});
  sceneryBlock(scene, root, "WallRight", {0, 2.5f, 6}, {20, 5, 0.2f}, {0.22f, 0.18f, 0.34f, 1});
  castContactShadow(
      sceneryBlock(scene, root, "Table", {0, 0.4f, 0}, {2.2f, 0.8f, 1.1f}, {0.85f, 0.52f, 0.25f, 1}),
      {1.1f, 0.4f, 0.55f});
  sceneryBlock(scene, root, "TableCloth", {0, 0.805f, 0}, {2.0f, 0.01f, 0.4f}, {0.75f, 0.12f, 0.12f, 1});
  light(scene, root, "KeyLight", {0.5f, 3.2f, 0}, {1.0f, 0.85f, 0.6f, 1}, 1.5f, 9);
  light(scene, root, "RimLight", {3, 2.5f, -3}, {0.45f, 0.55f, 1.0f, 1}, 0.8f, 9);
  if (platform::presentationSettings().effects) {
    // The tavern's back room after hours, its bar along the far wall behind the fighters.
    GameObject& props = scene.createObject("Props", &root);
    props.transform().setLocalEulerAngles({0, -90, 0});
    dressTavern(scene, props, {.night = true});
  }

  // Two of the characters a player can pick, either end of the table.
  GameObject& fighters = scene.createObject("Fighters", &root);
  const Fighter near = buildCharacter(scene, 0, &fighters);
  near.body.root->transform().setLocalPosition({0, 0, -1.0f});
  const Fighter far = buildCharacter(scene, 3, &fighters);
  far.body.root->transform().setLocalPosition({0, 0, 1.0f});
  far.body.root->transform().setLocalEulerAngles({0, 180, 0});
  return root;
}

// Looking from `eye` at `target`: yaw about y, then pitch about x, as the camera's rotation.
Vec3 lookAngles(Vec3 eye, Vec3 target) {
  const Vec3 d = target - eye;
  const float yaw = std::atan2(d.x, d.z) * engine::kRadToDeg;
  const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRadToDeg;
  return {pitch, yaw, 0};
}

engine::ClipPlayer& buildCamera(engine::Scene& scene) {
  GameObject& camera = scene.createObject("Main Camera");
  // Over the near fighter's shoulder, as in a duel, but turned away from the table so the fighters
  // stand in the right third of the screen, beside the banner and clear of the menu's column.
  const Vec3 eye{2.4f, 1.75f, -3.6f};
  camera.transform().setLocalPosition(eye);
  camera.transform().setLocalEulerAngles(lookAngles(eye, {-1.24f, 1.1f, -1.94f}));
  // The clip moves the camera in over the table for the level selection.
  return addClips(camera, {"camera_main_menu.json"});
}

SoundManagerScript& buildMenuSounds(engine::Scene& scene) {
  SoundManagerScript& sounds = buildSoundManager(scene);
  // The main source carries the menu music: muting it for "sound off" silences the clicks too.
  auto* music = sounds.gameObject().getComponent<engine::AudioSource>();
  music->clip = &soundClip("music_menu");
  music->loop = true;
  music->playOnAwake = true;
  return sounds;
}

void wireMenu(MainMenuScript& menu, const MainMenuScreen& screen, const LevelSelectionScreen& selection,
              engine::ClipPlayer& camera, SoundManagerScript& sounds) {
  menu.mainMenu_UI = screen.root;
  menu.mMAnimation = screen.clips;
  menu.selectionAnimation = selection.clips;
  menu.mmCameraAnimation = &camera;
  menu.exit_Dialog = screen.exitDialog;
  menu.setting_Dialog = screen.settingsDialog;
  menu.viberation_btn = screen.vibrationSwitch;
  menu.sound_btn = screen.soundSwitch;
  menu.audioSource = sounds.gameObject().getComponent<engine::AudioSource>();
  menu.RewardText = screen.rewardText;
  menu.selection_UI = selection.root;
  menu.soundManager_Script = &sounds;
}

void wireSelection(LevelSelectionScript& s, const LevelSelectionScreen& screen, const MainMenuScreen& menu,
                   GameObject& backdrop, LoadingScript& overlay, SoundManagerScript& sounds) {
  s.soundManager_Script = &sounds;
  s.loadingScript = &overlay;
  s.mainMenu_Objects = &backdrop;
  s.levelSelection_UI = screen.root;
  s.mainMenu_UI = menu.root;
  s.lockDialog = screen.lockDialog;
  s.locked_Images = screen.locks;
  s.levelImage_parent = screen.cardArea;
  s.levelImage_Child = screen.strip;
  s.levelBig_Image = screen.bigPicture;
  s.levelBig_Sprite = screen.bigPictures;
  s.hover_Image = screen.highlight;
  s.LevelNo1 = screen.firstCard;
  s.prevLevel_Button = screen.previousPage;
  s.nextLevel_Button = screen.nextPage;
  s.levelNumber_Text = screen.levelNumber;
  s.levelDifficulty_Text = screen.difficulty;
  s.levelNumber_Test = screen.pickedNumber;
  s.dayImg = std::string(kDayBadge);
  s.nightImg = std::string(kNightBadge);
  s.dayAndNight = screen.dayOrNight;
}

}  // namespace

engine::SceneBuild buildMainMenu(engine::Scene& scene) {
  SoundManagerScript& sounds = buildMenuSounds(scene);
  LoadingScript& overlay = buildLoadingOverlay(scene);
  engine::Tweener::of(scene);  // the level strip slides on it
  // The main menu goes live first: its start writes the first launch's progress, which the level
  // selection's start reads.
  auto& menu = scene.createObject("MainMenu").addComponent<MainMenuScript>();
  auto& selection = scene.createObject("LevelSelection").addComponent<LevelSelectionScript>();
  co_yield 0.1f;

  GameObject& backdrop = buildBackdrop(scene);
  engine::ClipPlayer& camera = buildCamera(scene);
  co_yield 0.5f;

  GameObject& canvas = createCanvas(scene, "MenuCanvas", 0);
  GameObject& dialogCanvas = createCanvas(scene, "DialogCanvas", 50);
  auto& stageEntry = scene.createObject("StageEntry").addComponent<StageEntry>();
  stageEntry.soundManager_Script = &sounds;
  stageEntry.loadingScript = &overlay;
  const MainMenuScreen menuScreen = buildMainMenuScreen(scene, canvas, dialogCanvas, menu, stageEntry);
  co_yield 0.7f;

  const LevelSelectionScreen selectionScreen = buildLevelSelectionScreen(scene, canvas, selection);
  wireMenu(menu, menuScreen, selectionScreen, camera, sounds);
  wireSelection(selection, selectionScreen, menuScreen, backdrop, overlay, sounds);

  auto& shown = menuScreen.root->addComponent<MenuShown>();
  shown.menu = menuScreen.clips;
  shown.camera = &camera;
  // The menu slides in as the scene starts: it is drawn where the slide begins until then.
  engine::ClipState& in = *menuScreen.clips->state(kMenuClip);
  menuScreen.clips->sample(in);

  scene.createObject("AdvertListener").addComponent<AdvertEventListener>();
}

}  // namespace scenes
