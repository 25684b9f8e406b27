// The sound manager: each name plays its clip on its source, through the silent mixer's log.
#include "state/SoundManagerScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SilentMixer.h"
#include "scenes/registry/GameTypes.h"
#include "support/TestScene.h"
#include "support/TestServices.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using S = SoundManagerScript;

// Each source plays at its own volume, so the mixer's log tells which one started a voice.
constexpr float kMainVolume = 1.0f;
// The three volumes are powers of two, exact as floats, so they can be compared with == and serve
// as map keys. Two sources sharing a volume could not be told apart in the log.
constexpr float kHornVolume = 0.5f;
constexpr float kGameOverVolume = 0.25f;

// Every clip is named after its field.
const std::vector<std::pair<const AudioClip * S::*, AudioClip>> kClips = {
    {&S::buttonClick_Clip, {"buttonClick_Clip"}},
    {&S::lightOnOff_Clip, {"lightOnOff_Clip"}},
    {&S::mainmenu_Clip, {"mainmenu_Clip"}},
    {&S::horn_Clip, {"horn_Clip"}},
    {&S::trafficHorn_Clip, {"trafficHorn_Clip"}},
    {&S::seatBelt_Clip, {"seatBelt_Clip"}},
    {&S::parkingComplete_Clip, {"parkingComplete_Clip"}},
    {&S::transitionSound, {"transitionSound"}},
    {&S::levelComplete_Clip, {"levelComplete_Clip"}},
    {&S::levelFailed_Clip, {"levelFailed_Clip"}},
    {&S::xpIncreament_Clip, {"xpIncreament_Clip"}},
    {&S::xpDecreament_Clip, {"xpDecreament_Clip"}},
    {&S::carPurchased_Clip, {"carPurchased_Clip"}},
    {&S::timerWarning_Clip, {"timerWarning_Clip"}},
    {&S::Blast, {"Blast"}},
    {&S::Crash, {"Crash"}},
    {&S::coin, {"coin"}},
    {&S::powerSound, {"powerSound"}},
};

// Builds a scene with one manager and three sources, each on its own object. Tests call the
// manager by name, then read the result from the sources and from the mixer's log.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(engine_, [this](engine::Scene& s) { build(s); });
  }

  void build(engine::Scene& s) {
    engine::GameObject& object = s.createObject("SoundManager");
    main_ = &addSource(object, kMainVolume);
    horn_ = &addSource(s.createObject("Horn"), kHornVolume);
    gameOver_ = &addSource(s.createObject("GameOver"), kGameOverVolume);
    // The manager joins the object after its source does. audioSource_Component is left unset
    // here, because the manager finds that source itself; the other two are assigned by hand.
    manager_ = &object.addComponent<S>();
    manager_->hornAudioSource_Component = horn_;
    manager_->GameoverAudioSource_Component = gameOver_;
    // The binding refers to the entry inside kClips, which lives as long as the program, so the
    // stored address stays valid for every scene.
    for (const auto& [field, clip] : kClips) manager_->*field = &clip;
  }

  static AudioSource& addSource(engine::GameObject& object, float volume) {
    auto& source = object.addComponent<AudioSource>();
    source.volume = volume;
    source.loop = true;  // tells an assigned clip from a one-shot in the log
    return source;
  }

  // Counts the voices sounding now, unlike log(), which the table test uses to see what was
  // started.
  int count(const std::string& clip) const {
    const auto playing = mixer_.playing();
    return static_cast<int>(std::count(playing.begin(), playing.end(), clip));
  }

  // Order matters: mixer_ refers into services_, and engine_ comes after both, so it is destroyed
  // while they still exist.
  test::TestServices services_;
  engine::SilentMixer& mixer_ = services_.mixer();
  engine::Engine engine_;
  S* manager_ = nullptr;
  AudioSource* main_ = nullptr;
  AudioSource* horn_ = nullptr;
  AudioSource* gameOver_ = nullptr;
};

TEST_F(SoundManagerTest, MainSourceIsTheOneOnItsOwnObject) {
  EXPECT_EQ(manager_->audioSource_Component, main_);
}

// The kinds differ in three visible ways: whether the source's clip changes, whether isPlaying()
// turns true, and whether the log entry carries the source's loop flag.
enum class Effect {
  OneShot,          // a voice over the source; its assigned clip untouched
  Assigned,         // the clip becomes the source's own and plays as the source is set up
  AssignedOneShot,  // the clip becomes the source's own, but plays as a one-shot
  AssignedStopped,  // the clip becomes the source's own and nothing plays
};

// sourceVolume stands for the source: the test looks the source up by it and also expects it in
// the log entry.
struct Case {
  std::string name;
  std::string clip;
  float sourceVolume;
  Effect effect;
};

// The name is what callers pass and the clip is the field it plays, and the two often differ:
// "crash" plays Crash at 0.25, so on the game-over source. The horn is split: hornStart sounds
// over the main source, while hornStop only touches the horn source.
const std::vector<Case> kNames = {
    {"mainmenu", "mainmenu_Clip", kMainVolume, Effect::Assigned},
    {"crash", "Crash", kGameOverVolume, Effect::OneShot},
    {"blast", "Blast", kGameOverVolume, Effect::OneShot},
    {"seatBelt", "seatBelt_Clip", kMainVolume, Effect::OneShot},
    {"trafficHorn", "trafficHorn_Clip", kMainVolume, Effect::OneShot},
    {"hornStart", "horn_Clip", kMainVolume, Effect::OneShot},
    {"hornStop", "horn_Clip", kHornVolume, Effect::AssignedStopped},
    {"transitionSound", "transitionSound", kMainVolume, Effect::OneShot},
    {"lightOnOff", "lightOnOff_Clip", kMainVolume, Effect::OneShot},
    {"buttonClick", "buttonClick_Clip", kMainVolume, Effect::OneShot},
    {"successfullyPurchased", "carPurchased_Clip", kMainVolume, Effect::OneShot},
    {"parkingComplete", "parkingComplete_Clip", kMainVolume, Effect::OneShot},
    {"powerSound", "powerSound", kMainVolume, Effect::OneShot},
    {"coin", "coin", kMainVolume, Effect::OneShot},
    {"timerWarning", "timerWarning_Clip", kMainVolume, Effect::OneShot},
    {"xpIncreament", "xpIncreament_Clip", kMainVolume, Effect::OneShot},
    {"xpDecreament", "xpDecreament_Clip", kMainVolume, Effect::OneShot},
    {"levelFailed", "levelFailed_Clip", kGameOverVolume, Effect::Assigned},
    {"levelComplete", "levelComplete_Clip", kGameOverVolume, Effect::AssignedOneShot},
};

TEST_F(SoundManagerTest, EveryNamePlaysItsClipOnItsSource) {
  const std::map<float, AudioSource*> sources = {
      {kMainVolume, main_}, {kHornVolume, horn_}, {kGameOverVolume, gameOver_}};
  for (const Case& c : kNames) {
    SCOPED_TRACE(c.name);
    mixer_.clear();
    // Makes the rows independent. Without it the clip assigned by mainmenu would still be on the
    // main source when seatBelt expects none there.
    for (AudioSource* source : {main_, horn_, gameOver_}) source->clip = nullptr;
    manager_->PlayAudioClip(c.name);

    AudioSource& source = *sources.at(c.sourceVolume);
    const bool assigns = c.effect != Effect::OneShot;
    EXPECT_EQ(source.clip ? source.clip->name : "", assigns ? c.clip : "");
    // Only a source playing its own clip counts as playing; a one-shot over it does not.
    EXPECT_EQ(source.isPlaying(), c.effect == Effect::Assigned);
    using Played = engine::SilentMixer::Played;
    // The whole log is compared, so an extra voice fails too. mainmenu expects {mainmenu_Clip,
    // 1.0, true}, and levelComplete expects {levelComplete_Clip, 0.25, false}, since a one-shot
    // ignores the source's loop.
    const std::vector<Played> expected =
        c.effect == Effect::AssignedStopped
            ? std::vector<Played>{}
            : std::vector<Played>{{c.clip, c.sourceVolume, c.effect == Effect::Assigned}};
    EXPECT_EQ(mixer_.log(), expected);
  }
}

// Matching is exact: a capital, a trailing space or a clip's field name such as "Blast" finds
// nothing, and neither does an empty name.
TEST_F(SoundManagerTest, NamesDifferingFromTheTableDoNothing) {
  for (const char* name :
       {"Blast", "Crash", "ButtonClick", "MAINMENU", "buttonClick ", "levelcomplete", "", "x"}) {
    manager_->PlayAudioClip(name);
  }
  EXPECT_TRUE(mixer_.log().empty());
  for (AudioSource* source : {main_, horn_, gameOver_}) EXPECT_EQ(source->clip, nullptr);
}

TEST_F(SoundManagerTest, LevelEndJinglesStopTheMainSourceFirst) {
  for (const char* jingle : {"levelComplete", "levelFailed"}) {
    SCOPED_TRACE(jingle);
    // Restarted on each pass, because the jingle before has stopped it.
    manager_->PlayAudioClip("mainmenu");
    // Without music playing first, the checks below would pass whatever the jingle did.
    ASSERT_TRUE(main_->isPlaying());
    manager_->PlayAudioClip(jingle);
    EXPECT_FALSE(main_->isPlaying());
    EXPECT_EQ(count("mainmenu_Clip"), 0);
  }
}

// hornStart's voice belongs to the main source, so stopping the horn source leaves it sounding,
// and the menu music keeps both its clip and its playback.
TEST_F(SoundManagerTest, HornStopLeavesTheMainSourcesHornPlaying) {
  manager_->PlayAudioClip("mainmenu");
  manager_->PlayAudioClip("hornStart");
  manager_->PlayAudioClip("hornStop");
  EXPECT_EQ(count("horn_Clip"), 1);
  EXPECT_TRUE(main_->isPlaying());
  EXPECT_EQ(main_->clip->name, "mainmenu_Clip");
}

// One-shots are separate voices, so the second click doesn't cut off the first.
TEST_F(SoundManagerTest, TwoButtonClicksOverlap) {
  manager_->PlayAudioClip("buttonClick");
  manager_->PlayAudioClip("buttonClick");
  EXPECT_EQ(count("buttonClick_Clip"), 2);
}

// The trace takes the name as given, in call order, even when no clip matches it.
TEST_F(SoundManagerTest, EveryCallIsTracedKnownOrNot) {
  for (const char* name : {"coin", "Coin", "", "levelFailed"}) manager_->PlayAudioClip(name);
  EXPECT_EQ(services_.trace().textsOf("sound"),
            (std::vector<std::string>{"coin", "Coin", "", "levelFailed"}));
}

TEST_F(SoundManagerTest, PlayAudioClipIsReachableByName) {
  // Fills the type registry that the lookup and the call by name below depend on.
  registerGameTypes();
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*manager_);
  // The trailing parentheses make the call; constructing the BoundCall only binds the object, the
  // method name and the argument.
  engine::BoundCall(*manager_, "PlayAudioClip", std::string("coin"))();
  EXPECT_EQ(count("coin"), 1);
  EXPECT_NE(type.field("GameoverAudioSource_Component"), nullptr);
}

}  // namespace
