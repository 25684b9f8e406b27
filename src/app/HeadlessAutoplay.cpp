#include "app/HeadlessAutoplay.h"

#include <unistd.h>

#include <iostream>
#include <optional>

#include "app/Autoplay.h"
#include "app/Commentary.h"
#include "app/ReplayRecorder.h"
#include "app/TraceWriter.h"

namespace app {
namespace {

// The node build's standard output is emscripten's own terminal, whatever it is bound to: the
// bar would reach files and pipes there, so it stays native.
bool onTerminal() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace

namespace {

// The replay file, when one is asked for, hears the trace inside whatever prints it: made after
// the printer and gone before it.
void startRecording(std::optional<ReplayRecorder>& recorder, GameSession& session, const AutoplayRun& run) {
  if (run.record) recorder.emplace(*run.record, session, run.seed, "autoplay");
}

}  // namespace

void playHeadless(GameSession& session, const AutoplayRun& run) {
  AutoPlayer player(session, run.duels, run.seed);
  if (run.trace) {
    TraceWriter trace(std::cout);
    std::optional<ReplayRecorder> recorder;
    startRecording(recorder, session, run);
    player.run();
    if (recorder) recorder->finish();
    std::cerr << "autoplay: " << player.wins() << " won, " << player.losses() << " lost, " << player.revives()
              << " revived\n";
    return;
  }
  Commentary commentary(session, std::cout, run.duels, onTerminal());
  std::optional<ReplayRecorder> recorder;
  startRecording(recorder, session, run);
  player.run([&commentary] { commentary.look(); });
  if (recorder) recorder->finish();
  commentary.finish();
}

}  // namespace app
