#pragma once
// The autoplay demo: a script the runner plays from boot, round after round, printing the trace.

#include <string>

namespace app {

std::string autoplayScript(int rounds);

}  // namespace app
