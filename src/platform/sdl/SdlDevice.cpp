#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <string>

#include "engine/Debug.h"
#include "engine/Trace.h"
#include "platform/Links.h"
#include "platform/Presentation.h"

namespace platform::sdl {

// Each call is reported as the headless device reports it, so that a session recorded in the
// window traces what its replay does.
void SdlDevice::vibrate() {
  engine::trace("vibrate", "");
  screenFeel().pulse();
}

void SdlDevice::quit() {
  engine::trace("quit", "");
  quitRequested_ = true;
}

void SdlDevice::openUrl(std::string_view url) {
  engine::trace("url", url);
  // SDL hands the link to the system's opener as its one argument, with no shell between; a link
  // that could read as a file, a script or an option is stopped before that, whoever asks.
  if (!isOpenableLink(url)) {
    engine::Debug::log(refusedLinkLine(url));
    return;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    engine::Debug::log("DEVICE: cannot open " + std::string(url) + ": " + SDL_GetError());
  }
}

}  // namespace platform::sdl
