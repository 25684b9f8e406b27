#include "app/Autoplay.h"

namespace app {

// Each round the fighter waves, is knocked down as a ragdoll, lies for a while and stands up.
std::string autoplayScript(int rounds) {
  std::string script = "boot\nrun 1\n";
  for (int i = 0; i < rounds; ++i) {
    script +=
        "button A\nrun 1.5\n"
        "call SoundManagerScript.PlayAudioClip \"hornStart\"\n"
        "call RangdollController.Die\nrun 2.5\n"
        "call RangdollController.Stand\nrun 1\n";
  }
  return script;
}

}  // namespace app
