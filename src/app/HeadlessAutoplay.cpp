#include "app/HeadlessAutoplay.h"

#include <unistd.h>

#include <iostream>

#include "app/Autoplay.h"
#include "app/Commentary.h"
#include "app/TraceWriter.h"

namespace app {

void playHeadless(GameSession& session, const AutoplayRun& run) {
  AutoPlayer player(session, run.duels, run.seed);
  if (run.trace) {
    TraceWriter trace(std::cout);
    player.run();
    std::cerr << "autoplay: " << player.wins() << " won, " << player.losses() << " lost, " << player.revives()
              << " revived\n";
    return;
  }
  Commentary commentary(session, std::cout, run.duels, isatty(STDOUT_FILENO) == 1);
  player.run([&commentary] { commentary.look(); });
  commentary.finish();
}

}  // namespace app
