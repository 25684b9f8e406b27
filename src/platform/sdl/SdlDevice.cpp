#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <string>

#include "engine/Debug.h"

namespace platform::sdl {

void SdlDevice::openUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    engine::Debug::log("DEVICE: cannot open " + std::string(url) + ": " + SDL_GetError());
  }
}

}  // namespace platform::sdl
