#include "app/ReplayPlayer.h"

#include <memory>
#include <stdexcept>

#include "app/Overloaded.h"
#include "app/ReplayInputs.h"
#include "engine/Time.h"
#include "engine/compat/CharConv.h"

namespace app {

platform::SimulatedAdTimings replayAdTimings(const Replay& replay) {
  platform::SimulatedAdTimings timings;
  if (replay.mode == "window") timings.watchSeconds = -1.0f;
  return timings;
}

void writeStartingStore(const std::filesystem::path& file, const Replay& replay) {
  std::unique_ptr<platform::PrefsStore> store = platform::PrefsStore::open(file);
  for (const auto& entry : replay.store) {
    const std::string& key = entry.first;
    std::visit(Overloaded{[&](int v) { store->setInt(key, v); }, [&](float v) { store->setFloat(key, v); },
                          [&](const std::string& v) { store->setText(key, v); }},
               entry.second);
  }
  if (!store->save()) throw std::runtime_error("cannot write the replay's store " + file.string());
}

ReplayPlayer::ReplayPlayer(const Replay& replay, GameSession& session, ScenarioRunner& runner,
                           platform::sdl::CanvasInput& canvas)
    : replay_(replay),
      session_(session),
      runner_(runner),
      canvas_(canvas),
      last_(replay.end.value_or(replay.lastFrame)) {}

bool ReplayPlayer::step() {
  if (done_) return false;
  if (!started_) {
    started_ = true;
    return applyInputs();
  }
  if (session_.frames() >= last_) {
    if (!replay_.end) {
      stop(2, "the recording ends at frame " + std::to_string(last_) +
                  " without its end line: the game that recorded it stopped there");
    } else if (compare(replay_.tail, 0)) {
      done_ = true;
    }
    return false;
  }
  session_.frame();
  const auto& checks = replay_.checks;
  if (nextCheck_ < checks.size() && checks[nextCheck_].frame == session_.frames()) {
    const ReplayCheck& check = checks[nextCheck_++];
    return compare(check.part, check.line) && applyInputs();
  }
  return compare({}, 0) && applyInputs();
}

bool ReplayPlayer::applyInputs() {
  const auto& inputs = replay_.inputs;
  for (; nextInput_ < inputs.size() && inputs[nextInput_].frame == session_.frames(); ++nextInput_) {
    const ReplayInput& input = inputs[nextInput_];
    try {
      applyReplayInput(input.words, session_, runner_, canvas_);
    } catch (const std::exception& e) {
      stop(1, "the replay parts from the recording at frame " + std::to_string(input.frame) + ": line " +
                  std::to_string(input.line) + "'s input \"" + input.words + "\" finds " + e.what());
      return false;
    }
  }
  return true;
}

// What the game traced since the last look against what the recording did (on `line`, 0 for a
// frame without a check line: one that traced nothing).
bool ReplayPlayer::compare(const TraceDigest::Part& recorded, int line) {
  const TraceDigest::Part part = digest_.take();
  if (part.lines == recorded.lines && (part.lines == 0 || part.digest == recorded.digest)) return true;
  char time[32];
  const auto written =
      engine::compat::toCharsFixed(time, time + sizeof time, engine::Time::unscaledTime(), 3);
  std::string what = part.lines == recorded.lines
                         ? "other trace lines than the recording's"
                         : std::to_string(part.lines) + " trace lines where the recording has " +
                               std::to_string(recorded.lines);
  stop(1, "the replay parts from the recording at frame " + std::to_string(session_.frames()) + " (" +
              std::string(time, written.ptr) + " s): " + what +
              (line > 0 ? " (line " + std::to_string(line) + ")" : ""));
  return false;
}

void ReplayPlayer::stop(int status, std::string verdict) {
  done_ = true;
  status_ = status;
  verdict_ = std::move(verdict);
}

}  // namespace app
