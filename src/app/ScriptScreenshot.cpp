#include "app/ScriptScreenshot.h"

#include "app/Portraits.h"
#include "engine/ui/Screen.h"
#include "platform/sdl/PngWriter.h"
#include "presentation/PresentationSettings.h"

namespace app {

ScriptCamera::ScriptCamera(platform::SimulatedAdNetwork& ads)
    : window_(platform::sdl::WindowOptions{.width = static_cast<int>(engine::screenShape().width),
                                           .height = static_cast<int>(engine::screenShape().height),
                                           .hidden = true}),
      overlay_(ads),
      painter_(window_, &overlay_) {
  keepPortraits(painter_);
}

void ScriptCamera::shoot(const engine::Scene* scene, const std::filesystem::path& file) {
  painter_.setTextScale(platform::presentationSettings().textScale());
  painter_.paint(scene);
  // Read before the swap, after which the back buffer's contents are undefined.
  const platform::sdl::RgbImage picture = window_.readBackBuffer();
  window_.swap();
  platform::sdl::writePng(file, picture);
}

}  // namespace app
