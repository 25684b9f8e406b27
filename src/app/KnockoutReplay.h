#pragma once
// The deciding slap of a duel, once more, slowly and from the side: the window keeps the draw
// lists of the last couple of seconds it showed (PoseRecording); when a duel's knock-out stands
// and the duel is decided (platform::replayCue()), it plays the moments round the hit back at
// 0.3x, blended between the kept frames, from a low camera beside the table, with a REPLAY mark.
// The game is not re-run, nor stepped while it shows: its clock stands, so it sees nothing of it.
// A tap skips it. Once a duel; never under reduced motion, nor where nobody watches (the
// autoplayer, screenshot runs), which still record so that they cost what a player's window does.

#include <span>
#include <string>
#include <vector>

#include "platform/ReplayCue.h"
#include "platform/sdl/Camera.h"
#include "platform/sdl/PoseRecording.h"
#include "platform/sdl/WidgetList.h"

namespace engine {
class Scene;
}
union SDL_Event;

namespace app {

class KnockoutReplay {
 public:
  static constexpr double kBeforeHit = 0.9;  // game seconds shown before the knock-out landed
  static constexpr double kAfterHit = 0.6;   // and after it: the fall
  static constexpr double kSpeed = 0.3;      // game seconds per wall second
  static constexpr double kFlashSeconds = 0.25;

  enum class State {
    Idle,       // no duel
    Recording,  // a duel runs
    AfterHit,   // a knock-out landed: the fall goes on being recorded
    Waiting,    // the recording is whole; the duel is not decided yet (a revive is on offer)
    Playing,
    Done,  // played, skipped or not to be played: nothing more this duel
  };

  // `mayPlay` false: records but never plays.
  explicit KnockoutReplay(bool mayPlay) : mayPlay_(mayPlay) {}

  // After a frame's game steps, at game time `gameTime` and wall time `now`: takes what the duel
  // posted, keeps what `scene` shows now, and starts the replay when it is due.
  void afterSteps(const engine::Scene* scene, double gameTime, double now);
  // While true the window shows picture(now) and steps no game. Ends the replay when it is over.
  bool showing(double now);
  // A tap, a click or a key: the replay ends at once.
  void skip();
  // An event while it shows: a press of any kind (a tap, a click, a key but F3) skips it and is
  // taken, so that no button of the game hears it; true then. The rest (releases, the window's own
  // events) is the caller's to hand on.
  bool takes(const SDL_Event& event);

  State state() const { return state_; }
  // The game times the replay runs over, and the wall seconds that takes.
  double clipFrom() const { return clipFrom_; }
  double clipTo() const { return clipTo_; }
  double wallSeconds() const { return (clipTo_ - clipFrom_) / kSpeed; }
  // The game time shown at wall time `now`.
  double shownAt(double now) const;

  // What the window paints at `now` while showing: the kept poses, from the replay's camera,
  // under the marks. Valid until the next call.
  const platform::sdl::PosedPicture& picture(double now);
  platform::sdl::CameraView camera(double now) const;
  std::span<const platform::sdl::UiItem> marks(double now);

  // The replay's camera for a knock-out, `through` (0 to 1) the replay: low beside the table,
  // across from the duel's own view, turning slowly round the fallen fighter's face.
  static platform::sdl::CameraView cameraFor(const platform::ReplayCue::KnockOut& knockOut, float through);

 private:
  void record(const engine::Scene& scene, double gameTime);
  void play(double now);

  bool mayPlay_;
  State state_ = State::Idle;
  const engine::Scene* duel_ = nullptr;  // compared, never followed
  bool decided_ = false;
  double hitAt_ = 0.0;
  platform::ReplayCue::KnockOut knockOut_;
  double clipFrom_ = 0.0, clipTo_ = 0.0, playFrom_ = 0.0;
  platform::sdl::PoseRecording recording_;
  // Kept between frames: no allocation once warm.
  std::vector<platform::sdl::SolidDraw> solids_;
  std::vector<platform::sdl::SkinDraw> skins_;
  std::vector<platform::sdl::LightDraw> lights_;
  std::vector<platform::sdl::ShadowDraw> shadows_;
  platform::sdl::PosedPicture picture_;
  std::vector<platform::sdl::UiItem> marks_;
};

}  // namespace app
