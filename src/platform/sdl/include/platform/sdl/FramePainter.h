#pragma once
// One picture of the game: the scene's shapes (through SceneTarget, smaller on a software renderer),
// then its widgets, then any advert on top, then the caller's own items (a measurement overlay),
// over the whole window.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/DialogFade.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/PictureShelf.h"
#include "platform/sdl/PoseRecording.h"
#include "platform/sdl/SceneTarget.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/WidgetList.h"
#include "platform/sdl/WidgetRenderer.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform::sdl {

class AdOverlay;
class Window;

// What the window's own timing adds to a picture (app/ScreenFeelTimer): all zero draws the scene as
// it is.
struct PictureFeel {
  engine::Vec3 shake;  // the eye's offset along the view's right, up and forward, in metres
  float pulse = 0.0f;  // 0 to 1: the edge flash that stands in for a vibration
  const engine::GameObject* pressedControl = nullptr;
  std::span<const engine::GameObject* const> alsoPressed{};  // the controls other fingers hold
};

class FramePainter {
 public:
  // `overlay` may be null. Throws the GL and TEXT set-up errors of its parts.
  FramePainter(Window& window, const AdOverlay* overlay);

  void paint(const engine::Scene* scene, const PictureFeel& feel = {}, std::span<const UiItem> onTop = {});
  // A picture kept from earlier (a replay) seen from `camera`, with only `onTop` over it: the
  // scene's widgets belong to the present.
  void paint(const PosedPicture& picture, const CameraView& camera, std::span<const UiItem> onTop);
  // The scene's texts grow up to this many times their size where their boxes have room (the
  // player's larger text); the advert and the caller's items keep theirs.
  void setTextScale(float scale) { textScale_ = scale; }
  // Closed dialogs fade out over the next pictures (DialogFade): for a window that paints every
  // frame, not for pictures taken now and then.
  void setDialogFades(bool on) { fades_ = on; }
  // Draws `scene` through its camera into a square picture of `size` pixels that every image naming
  // `name` shows from then on, instead of a plain rectangle. Throws "GL: ..." when it cannot.
  void keepPicture(std::string name, const engine::Scene& scene, int size) {
    pictures_.render(std::move(name), scene, size, shapes_);
  }
  const PictureShelf& pictures() const { return pictures_; }
  // The share of the window's size the 3D pass is drawn at: less on a software renderer, unless
  // the player asked for the full resolution (PresentationSettings::fullResolution3d).
  float pictureScale() const;

 private:
  // Clears the window and runs `pass` (the 3D pass) into the viewport and drawable height it is
  // given: the window's own, or SceneTarget's picture, which then goes into the window.
  void draw3d(const Viewport& viewport, int drawableHeight, engine::Color sky,
              const std::function<void(const Viewport&, int)>& pass);

  Window& window_;
  const AdOverlay* overlay_;
  TextRenderer text_;
  TextRenderer display_{TextRenderer::kDisplayFont};
  GlRenderer shapes_;
  PictureShelf pictures_;
  WidgetRenderer widgets_;
  std::vector<UiItem> items_;  // kept between frames: no allocation once warm
  float textScale_ = 1.0f;
  DialogFade fade_;
  bool fades_ = false;
  bool software_;
  SceneTarget target_;
};

}  // namespace platform::sdl
