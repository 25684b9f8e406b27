#include "scenes/duel/DuelScene.h"

#include <array>
#include <string>
#include <vector>

#include "ads/AdvertEventListener.h"
#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/RangdollController.h"
#include "duel/slap.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/ShapeRenderer.h"
#include "engine/ui/Widget.h"
#include "menus/LoadingScript.h"
#include "outcome/GameOverScript.h"
#include "platform/Presentation.h"
#include "presentation/CrowdSounds.h"
#include "presentation/GetUp.h"
#include "presentation/HitStagger.h"
#include "presentation/KnockoutCue.h"
#include "presentation/Particles.h"
#include "presentation/SlapReach.h"
#include "presentation/SwingWhoosh.h"
#include "scenes/duel/DuelDialogs.h"
#include "scenes/duel/DuelScreen.h"
#include "scenes/duel/RoomDressing.h"
#include "scenes/kit/Characters.h"
#include "scenes/kit/GameOverWiring.h"
#include "scenes/kit/LoadingOverlay.h"
#include "scenes/kit/SceneryKit.h"
#include "scenes/kit/SoundKit.h"
#include "scenes/kit/WidgetKit.h"
#include "scenes/menus/LevelPictures.h"
#include "state/GameConstants.h"
#include "state/SoundManagerScript.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr std::array kRooms = {
    // A bright gym hall with a long table.
    RoomStyle{.sceneName = "GamePlay",
              .floorHalfExtents = {8, 0.5f, 8},
              .wallHeight = 5.0f,
              .tableHalfExtents = {1.1f, 0.4f, 0.28f},
              .floorColor = {0.62f, 0.48f, 0.32f, 1.0f},
              .wallColor = {0.80f, 0.80f, 0.76f, 1.0f},
              .tableColor = {0.85f, 0.52f, 0.25f, 1.0f},
              .lightColor = {1.0f, 0.97f, 0.9f, 1.0f},
              .lightIntensity = 1.4f,
              .lightPosition = {0, 4.5f, 0}},
    // A low, warm back room of a bar with a narrow table.
    RoomStyle{.sceneName = "GamePlayTavern",
              .floorHalfExtents = {5, 0.5f, 5},
              .wallHeight = 3.0f,
              .tableHalfExtents = {0.9f, 0.42f, 0.28f},
              .floorColor = {0.30f, 0.20f, 0.14f, 1.0f},
              .wallColor = {0.45f, 0.30f, 0.22f, 1.0f},
              .tableColor = {0.40f, 0.24f, 0.12f, 1.0f},
              .lightColor = {1.0f, 0.65f, 0.35f, 1.0f},
              .lightIntensity = 0.9f,
              .lightPosition = {0.5f, 2.7f, 0.3f}},
    // A rooftop at dusk, open wide, with a broad table and low parapets for walls.
    RoomStyle{.sceneName = "GamePlayRooftop",
              .floorHalfExtents = {12, 0.5f, 12},
              .wallHeight = 1.2f,
              .tableHalfExtents = {1.3f, 0.45f, 0.28f},
              .floorColor = {0.35f, 0.36f, 0.40f, 1.0f},
              .wallColor = {0.55f, 0.50f, 0.48f, 1.0f},
              .tableColor = {0.20f, 0.45f, 0.55f, 1.0f},
              .lightColor = {0.6f, 0.6f, 1.0f, 1.0f},
              .lightIntensity = 1.1f,
              .lightPosition = {-3, 8, -2}},
};

// Both fighters stand this far behind their edge of the table (their toes under it), and the tables
// are no deeper than an arm, a turn and a bend from the hips can reach across.
constexpr float kStandOff = 0.13f;
constexpr float kHandInset = 0.15f;  // rest points in from the table's edge
constexpr float kHandSpread = 0.25f;

void buildRoom(engine::Scene& scene, const RoomStyle& room) {
  GameObject& root = scene.createObject("Room");
  const Vec3 f = room.floorHalfExtents;
  solidBlock(scene, &root, "Floor", {0, -f.y, 0}, f, room.floorColor);
  const float h = room.wallHeight / 2;
  solidBlock(scene, &root, "WallNorth", {0, h, f.z}, {f.x, h, 0.1f}, room.wallColor);
  solidBlock(scene, &root, "WallSouth", {0, h, -f.z}, {f.x, h, 0.1f}, room.wallColor);
  solidBlock(scene, &root, "WallEast", {f.x, h, 0}, {0.1f, h, f.z}, room.wallColor);
  solidBlock(scene, &root, "WallWest", {-f.x, h, 0}, {0.1f, h, f.z}, room.wallColor);
  GameObject& lamp = scene.createObject("KeyLight", &root);
  lamp.transform().setLocalPosition(room.lightPosition);
  auto& light = lamp.addComponent<engine::Light>();
  light.color = room.lightColor;
  light.intensity = room.lightIntensity;
  light.range = 2 * f.x;
}

// What the table gives the fighters: where they stand and where their hands rest.
struct Table {
  GameObject* top = nullptr;  // the solid box itself
  std::vector<GameObject*> spawnPoints;
  std::vector<GameObject*> playerHands;    // right, left
  std::vector<GameObject*> opponentHands;  // right, left
  GameObject* handController = nullptr;
  GameObject* opponentPlace = nullptr;
  GameObject* particlePoint = nullptr;
};

GameObject& point(engine::Scene& scene, GameObject& parent, std::string name, Vec3 at) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().setLocalPosition(at);
  return object;
}

Table buildTable(engine::Scene& scene, const RoomStyle& room) {
  const Vec3 t = room.tableHalfExtents;
  GameObject& table =
      solidBlock(scene, nullptr, "Table", {0, t.y, 0}, t, room.tableColor);  // standing on the floor
  castContactShadow(table, t);
  GameObject& root = scene.createObject("DuelPoints");
  const float top = 2 * t.y;
  const float playerZ = -t.z - kStandOff;
  Table out;
  out.top = &table;
  // The player faces +z, the opponent -z; the player's right hand is thus at +x.
  out.playerHands = {&point(scene, table, "PlayerHandRight", {kHandSpread, t.y, -t.z + kHandInset}),
                     &point(scene, table, "PlayerHandLeft", {-kHandSpread, t.y, -t.z + kHandInset})};
  out.opponentHands = {&point(scene, table, "OpponentHandRight", {-kHandSpread, t.y, t.z - kHandInset}),
                       &point(scene, table, "OpponentHandLeft", {kHandSpread, t.y, t.z - kHandInset})};
  GameObject& spawns = scene.createObject("LevelSpawnPoints", &root);
  for (int i = 1; i <= kOpponentCount; ++i) {
    out.spawnPoints.push_back(&point(scene, spawns, "SpawnPoint" + std::to_string(i), {0, 0, playerZ}));
  }
  // Where the idle right hand hovers, raised and ready, over the player's half.
  out.handController = &point(scene, root, "HandController", {kHandSpread, top + 0.3f, -t.z / 2});
  out.opponentPlace = &point(scene, root, "OpponentPlace", {0, 0, t.z + kStandOff});
  out.opponentPlace->transform().setLocalEulerAngles({0, 180, 0});
  out.particlePoint = &point(scene, root, "ParticlePosition", {0, 1.0f, playerZ});
  return out;
}

void wirePlayer(PlayerScript& p, GamePlay_Script& match, GameOverScript& gameOver, const DuelScreen& screen,
                const Table& table, const Fighter& fighter) {
  p.Gpscript = &match;
  p.GOscript = &gameOver;
  p.EnemyHealthUI = screen.opponentHealth;
  p.Power = screen.power;
  p.Accuracy = screen.accuracyCursor;
  p.Controls = screen.controls;
  p.AccuracyAnim = screen.accuracySweep;
  p.AccuracyUI = screen.accuracyUI;
  p.accuracyValue = screen.slapStrength;
  p.HandController = &table.handController->transform();
  p.Slap = screen.powerCursor;
  p.currentHealth = screen.opponentHealthText;
  p.HitHarderUI = screen.hitHarder;
  p.NastyUI = screen.nasty;
  p.OuchUI = screen.ouch;
  p.MehUI = screen.meh;
  p.IKWeight = 1;  // hands start on the table
  p.headIK = fighter.headIK;
  p.slapParticle = presentation::slapHitEffect();
}

// Last on the fighter, so they bend the pose after the fighter's own late-frame step has raised its
// arm: the reach for the other face, and the stagger when a slap lands.
void addSlapMotion(GameObject& fighter, GamePlay_Script& match) {
  fighter.addComponent<presentation::SlapReach>().match = &match;
  fighter.addComponent<presentation::HitStagger>().match = &match;
}

void buildCharacters(engine::Scene& scene, GamePlay_Script& match, GameOverScript& gameOver,
                     const DuelScreen& screen, const Table& table) {
  GameObject& group = scene.createObject("Characters");
  for (int i = 0; i < kCharacterCount; ++i) {
    const Fighter fighter = buildCharacter(scene, i, &group, [&](const Fighter& built) {
      GameObject& body = *built.body.root;
      body.setName("Character" + std::to_string(i + 1));
      body.setTag("Player");
      wirePlayer(body.addComponent<PlayerScript>(), match, gameOver, screen, table, built);
      body.addComponent<RangdollController>();
      body.addComponent<presentation::GetUp>();  // after the fighter: its idle frames place the body first
    });
    GameObject& body = *fighter.body.root;
    if (platform::presentationSettings().effects) addSlapMotion(body, match);
    body.setActive(false);
    match.Cars.push_back(&body);
    match.PLayerSprites.emplace_back(fighter.look->portrait);
  }
  // In a duel the cars are the characters, so the stage's car picker finds them by name.
  match.carSpecification = match.Cars;
}

// Every opponent deals damage: five by tag ("Enemy" grows with each win), the last two by name.
struct OpponentId {
  const char* name;
  const char* tag;
};
constexpr std::array<OpponentId, kOpponentCount> kOpponentIds = {{
    {"Opponent1", "Enemy"},
    {"Opponent2", "Enemy"},
    {"Opponent3", "Enemy1"},
    {"Opponent4", "Enemy2"},
    {"Opponent5", "Enemy3"},
    {"Enemy4", "Opponent"},
    {"Enemy5", "Opponent"},
}};

void buildOpponents(engine::Scene& scene, GamePlay_Script& match, GameOverScript& gameOver,
                    const DuelScreen& screen, const Table& table) {
  GameObject& group = scene.createObject("Opponents");
  for (int i = 0; i < kOpponentCount; ++i) {
    // The slap behaviour goes on before the controller: its clip's hit event calls "Damage".
    const Fighter fighter = buildOpponent(scene, i, &group, [&](const Fighter& built) {
      GameObject& body = *built.body.root;
      body.setName(kOpponentIds[i].name);
      body.setTag(kOpponentIds[i].tag);
      body.transform().setLocalPosition(table.opponentPlace->transform().localPosition());
      body.transform().setLocalRotation(table.opponentPlace->transform().localRotation());
      auto& s = body.addComponent<slap>();
      s.GP_Script = &match;
      s.GOScript = &gameOver;
      s.PlayerHealthUI = screen.playerHealth;
      s.currentHealth = screen.playerHealthText;
      s.headIK = built.headIK;
      s.IKWeight = 1;
      s.slapParticle = presentation::slapHitEffect();
      body.addComponent<RangdollController>();
    });
    GameObject& body = *fighter.body.root;
    if (platform::presentationSettings().effects) addSlapMotion(body, match);
    body.setActive(false);
    match.LevelsObject.push_back(&body);
    match.EnemySprites.emplace_back(fighter.look->portrait);
  }
}

void wireMatch(GamePlay_Script& match, SoundManagerScript& sounds, GameOverScript& gameOver,
               LoadingScript& overlay, const Table& table, const DuelScreen& screen,
               const DuelDialogs& dialogs) {
  match.soundManager_Script = &sounds;
  match.GameoverScript = &gameOver;
  match.loadingScript = &overlay;
  match.LevelSpawnPoints = table.spawnPoints;
  match.opponentTableHandPostion = table.opponentHands;
  match.PlayerTableHandPostion = table.playerHands;
  match.particlePostion = table.particlePoint;
  match.HealthParicle = presentation::healthUpgradeEffect();
  match.powerPaticle = presentation::powerUpgradeEffect();
  match.gamePlayAnimation = screen.controlsInOut;
  match.EnemyIcon = screen.opponentIcon;
  match.PlayerIcon = screen.playerIcon;
  match.dollar_text = screen.cash;
  match.objectiveDialog = dialogs.objective;
  match.pauseDialog_UI = dialogs.pause;
  match.healthButton = screen.healthButton;
  match.handPowerButton = screen.handPowerButton;
  match.TotelCoin = screen.cash;
  match.audioSource = sounds.gameObject().getComponentsInChildren<engine::AudioSource>(true);
}

SoundManagerScript& buildDuelSounds(engine::Scene& scene) {
  SoundManagerScript& sounds = buildSoundManager(scene);
  // The match controller starts the main source at the duel's start: the music under the duel.
  auto* music = sounds.gameObject().getComponent<engine::AudioSource>();
  music->clip = &soundClip("music_duel");
  music->loop = true;
  return sounds;
}

// The swing's whoosh for every fighter, its source among the sound manager's (so the sound
// setting mutes it too).
void addSwingWhoosh(engine::Scene& scene, SoundManagerScript& sounds, const GamePlay_Script& match) {
  GameObject& object = scene.createObject("SwingWhoosh", &sounds.gameObject());
  auto& whoosh = object.addComponent<presentation::SwingWhoosh>();
  whoosh.source = &object.addComponent<engine::AudioSource>();
  whoosh.whoosh = &soundClip("whoosh");
  for (const std::vector<GameObject*>* side : {&match.Cars, &match.LevelsObject}) {
    for (GameObject* fighter : *side) whoosh.fighters.push_back(fighter->getComponent<engine::Animator>());
  }
}

// The room's crowd: its murmur and its reactions, on sources among the sound manager's.
void addCrowd(engine::Scene& scene, SoundManagerScript& sounds, GamePlay_Script& match) {
  GameObject& object = scene.createObject("CrowdSounds", &sounds.gameObject());
  auto& crowd = object.addComponent<presentation::CrowdSounds>();
  crowd.match = &match;
  crowd.murmur = &object.addComponent<engine::AudioSource>();
  crowd.murmur->clip = &soundClip("crowd_murmur");
  crowd.murmur->loop = true;
  crowd.murmur->playOnAwake = true;
  crowd.reactions = &scene.createObject("Reactions", &object).addComponent<engine::AudioSource>();
  crowd.slap = sounds.horn_Clip;
  crowd.cheer = &soundClip("crowd_cheer");
  crowd.gasp = &soundClip("crowd_gasp");
  crowd.applause = &soundClip("applause");
  crowd.groan = &soundClip("crowd_groan");
  crowd.whistle = &soundClip("referee_whistle");
}

}  // namespace

std::span<const RoomStyle> duelRooms() { return kRooms; }

engine::SceneBuild buildDuel(engine::Scene& scene, const RoomStyle& room) {
  buildRoom(scene, room);
  const Table table = buildTable(scene, room);
  SoundManagerScript& sounds = buildDuelSounds(scene);
  LoadingScript& overlay = buildLoadingOverlay(scene);
  // Named so that the stage behaviours can find it.
  auto& match = scene.createObject("GamePlayScript").addComponent<GamePlay_Script>();
  auto& gameOver = scene.createObject("GameOver").addComponent<GameOverScript>();
  co_yield 0.2f;

  GameObject& hud = createCanvas(scene, "GamePlayCanvas", 0);
  GameObject& dialogCanvas = createCanvas(scene, "DialogCanvas", 50);
  const DuelScreen screen = buildDuelScreen(scene, hud, match);
  const DuelDialogs dialogs = buildDuelDialogs(scene, dialogCanvas, match, gameOver);
  co_yield 0.4f;

  buildCharacters(scene, match, gameOver, screen, table);
  co_yield 0.7f;
  buildOpponents(scene, match, gameOver, screen, table);
  if (platform::presentationSettings().effects) {
    addSwingWhoosh(scene, sounds, match);
    addCrowd(scene, sounds, match);
    scene.createObject("KnockoutCue").addComponent<presentation::KnockoutCue>().match = &match;
    dressDuelRoom(scene, room.sceneName, *table.top, room.tableHalfExtents,
                  isNightLevel(GameConstants::levelNo), match);
  }
  wireMatch(match, sounds, gameOver, overlay, table, screen, dialogs);
  wireGameOver(gameOver, sounds, overlay, match,
               {.timeUp = dialogs.timeUp,
                .drivingControls = dialogs.moreTimeControls,
                .screen = screen.root,
                .outcome = dialogs.outcome});
  scene.createObject("AdvertListener").addComponent<AdvertEventListener>()._GameController = &match;
}

}  // namespace scenes
