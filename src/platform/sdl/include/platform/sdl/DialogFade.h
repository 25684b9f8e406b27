#pragma once
// A dialog the game hides is gone at once; the picture lets it fade out and shrink a little for a
// moment after (fade only, under less motion), drawn from a copy of the items it had in the last
// picture. Nothing of it takes presses: it has left the scene.

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/WidgetList.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform::sdl {

class DialogFade {
 public:
  static constexpr double kSeconds = 0.18;
  // Pictures further apart than this are no motion: a dialog gone between them just goes.
  static constexpr double kLongestGap = 0.1;

  // `items` is this picture's list, painted at `now` (seconds, any steady clock): its dialogs are
  // remembered, and those of the last picture of the same `scene` that it lacks are appended, fading.
  void apply(std::vector<UiItem>& items, const engine::Scene* scene, double now, bool reducedMotion);

 private:
  // A dialog's items with their own copies of the texts and picture names they show.
  struct Kept {
    std::vector<UiItem> items;
    std::vector<std::string> texts, sprites;
    bool seen = false;
  };
  struct Ghost {
    Kept kept;
    double since;
  };

  void remember(const std::vector<UiItem>& items);

  std::map<const engine::GameObject*, Kept> last_;
  std::vector<Ghost> ghosts_;
  const engine::Scene* scene_ = nullptr;
  double lastPicture_ = -1.0;
};

}  // namespace platform::sdl
