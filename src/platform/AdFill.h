#pragma once
// How the simulated advertising network answers from now on (the runner's `ads` command and
// tests set it; the network reads it at each request and show).

namespace platform {

enum class AdFill {
  Fill,      // every request loads
  NoFill,    // every load fails
  PlayFail,  // loads, but every show fails to play
  Silent     // loads never answer
};

inline AdFill& adFill() {
  static AdFill mode = AdFill::Fill;
  return mode;
}

}  // namespace platform
