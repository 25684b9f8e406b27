/*
 * Turns a sound name into playback: PlayAudioClip() looks the name up in kSounds, and the row
 * found says which source, which clip and which action perform() gets. Rows hold pointers to
 * members rather than to objects, so one table serves any instance and uses the sources and clips
 * that instance holds at the moment of the call. A new sound needs a clip member and a row, and a
 * new Action only when the existing ones do not fit.
 */
#include "state/SoundManagerScript.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Trace.h"

namespace {

using S = SoundManagerScript;
using SourceField = engine::AudioSource* S::*;
using ClipField = const engine::AudioClip* S::*;

enum class Action {
  PlayOnce,       // over whatever the source plays, its assigned clip untouched
  AssignAndPlay,  // from the beginning, looping as the source is set up
  AssignAndStop,
  AssignAndPlayOnce,
};

struct Sound {
  std::string_view name;
  Action action;
  SourceField source;
  ClipField clip;
  bool stopMainFirst = false;  // the level-end jingles cut whatever the main source plays
};

constexpr SourceField kMain = &S::audioSource_Component;
constexpr SourceField kHorn = &S::hornAudioSource_Component;
constexpr SourceField kGameOver = &S::GameoverAudioSource_Component;

// The search takes the first match, so names must stay unique. Rows that leave out the fifth value
// keep stopMainFirst false.
const Sound kSounds[] = {
    {"mainmenu", Action::AssignAndPlay, kMain, &S::mainmenu_Clip},
    {"crash", Action::PlayOnce, kGameOver, &S::Crash},
    {"blast", Action::PlayOnce, kGameOver, &S::Blast},
    {"seatBelt", Action::PlayOnce, kMain, &S::seatBelt_Clip},
    {"trafficHorn", Action::PlayOnce, kMain, &S::trafficHorn_Clip},
    {"hornStart", Action::PlayOnce, kMain, &S::horn_Clip},
    {"hornStop", Action::AssignAndStop, kHorn, &S::horn_Clip},
    {"transitionSound", Action::PlayOnce, kMain, &S::transitionSound},
    {"lightOnOff", Action::PlayOnce, kMain, &S::lightOnOff_Clip},
    {"buttonClick", Action::PlayOnce, kMain, &S::buttonClick_Clip},
    {"successfullyPurchased", Action::PlayOnce, kMain, &S::carPurchased_Clip},
    {"parkingComplete", Action::PlayOnce, kMain, &S::parkingComplete_Clip},
    {"powerSound", Action::PlayOnce, kMain, &S::powerSound},
    {"coin", Action::PlayOnce, kMain, &S::coin},
    {"timerWarning", Action::PlayOnce, kMain, &S::timerWarning_Clip},
    {"xpIncreament", Action::PlayOnce, kMain, &S::xpIncreament_Clip},
    {"xpDecreament", Action::PlayOnce, kMain, &S::xpDecreament_Clip},
    {"levelFailed", Action::AssignAndPlay, kGameOver, &S::levelFailed_Clip, true},
    {"levelComplete", Action::AssignAndPlayOnce, kGameOver, &S::levelComplete_Clip, true},
};

// The clip is null when the scene left it unset. The one-shot branches test for that before
// dereferencing, while the assigning branches store the null as well, which replaces the clip the
// source held before.
void perform(Action action, engine::AudioSource& source, const engine::AudioClip* clip) {
  switch (action) {
    case Action::PlayOnce:
      if (clip) source.playOneShot(*clip);
      return;
    case Action::AssignAndPlay:
      source.clip = clip;
      source.play();
      return;
    case Action::AssignAndStop:
      source.clip = clip;
      source.stop();
      return;
    case Action::AssignAndPlayOnce:
      source.clip = clip;
      if (clip) source.playOneShot(*clip);
      return;
  }
}

}  // namespace

void SoundManagerScript::awake() { audioSource_Component = gameObject().getComponent<engine::AudioSource>(); }

// The main source and the row's own source are tested separately: for "levelComplete" without a
// main source, the stop is skipped and the jingle still goes to the game-over source.
void SoundManagerScript::PlayAudioClip(std::string currentClipName) {
  // Traced before the lookup, so a name without a row still shows up in the trace although nothing
  // plays.
  engine::trace("sound", currentClipName);
  const auto* sound = std::find_if(std::begin(kSounds), std::end(kSounds),
                                   [&](const Sound& s) { return s.name == currentClipName; });
  if (sound == std::end(kSounds)) return;
  // The scene is expected to set every source; a missing one stays silent rather than crash.
  if (sound->stopMainFirst && audioSource_Component) audioSource_Component->stop();
  // The row's member pointers are resolved against this instance: "crash" reads
  // GameoverAudioSource_Component and Crash.
  if (engine::AudioSource* source = this->*(sound->source))
    perform(sound->action, *source, this->*(sound->clip));
}

void SoundManagerScript::describe(engine::TypeBuilder<SoundManagerScript>& type) {
  // Clips are assets the scene builder hands over directly; reflection carries no clip kind.
  type.field("audioSource_Component", &S::audioSource_Component)
      .optional()  // its own object's source, taken at wake
      .field("hornAudioSource_Component", &S::hornAudioSource_Component)
      .field("GameoverAudioSource_Component", &S::GameoverAudioSource_Component)
      .operation("PlayAudioClip", &S::PlayAudioClip);
}
