#include "app/HeadlessAutoplay.h"

#include <unistd.h>

#include <iostream>

#include "app/Autoplay.h"
#include "app/Commentary.h"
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

void playHeadless(GameSession& session, const AutoplayRun& run) {
  AutoPlayer player(session, run.duels, run.seed);
  if (run.trace) {
    TraceWriter trace(std::cout);
    player.run();
    std::cerr << "autoplay: " << player.wins() << " won, " << player.losses() << " lost, " << player.revives()
              << " revived\n";
    return;
  }
  Commentary commentary(session, std::cout, run.duels, onTerminal());
  player.run([&commentary] { commentary.look(); });
  commentary.finish();
}

}  // namespace app
