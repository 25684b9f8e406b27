#pragma once
// Plays a replay file's inputs into a session, frame by frame, and holds what the game traces to
// the recording's digests: the first frame where they differ is where the replay parts from it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/ReplayFile.h"
#include "app/ScenarioRunner.h"
#include "app/TraceDigest.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/CanvasInput.h"

namespace app {

// The simulated adverts as the recording's session had them: in a person's window only a tap
// closes one, the autoplayer's close by themselves.
platform::SimulatedAdTimings replayAdTimings(const Replay& replay);

// A store file that starts with the recording's starting values, the only store a replay plays on.
void writeStartingStore(const std::filesystem::path& file, const Replay& replay);

class ReplayPlayer {
 public:
  // Hashes the trace from here on: make it where the recorder was made, before the first input.
  // The window's inputs go into `canvas`.
  ReplayPlayer(const Replay& replay, GameSession& session, ScenarioRunner& runner,
               platform::sdl::CanvasInput& canvas);

  // One frame and the inputs that came after it (the first call: the inputs before any frame);
  // false once the recording is played out or the replay has parted from it.
  bool step();
  long frame() const { return session_.frames(); }
  long lastFrame() const { return last_; }

  // Once step() is false: 0 when the replay traced what the recording did to its end, 1 when
  // they parted, 2 when the file was cut short; and what to say about it.
  int status() const { return status_; }
  const std::optional<std::string>& verdict() const { return verdict_; }

 private:
  bool applyInputs();
  bool compare(const TraceDigest::Part& recorded, int line);
  void stop(int status, std::string verdict);

  const Replay& replay_;
  GameSession& session_;
  ScenarioRunner& runner_;
  platform::sdl::CanvasInput& canvas_;
  TraceDigest digest_;
  std::size_t nextInput_ = 0;
  std::size_t nextCheck_ = 0;
  long last_;
  bool started_ = false;
  bool done_ = false;
  int status_ = 0;
  std::optional<std::string> verdict_;
};

}  // namespace app
