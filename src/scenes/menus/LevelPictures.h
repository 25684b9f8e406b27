#pragma once
// The level selection's pictures, drawn by the game itself: each level's room as a few coloured
// widgets (wall, window, floor, table, lamp and two fighters), in the room's own colours, by day
// for odd levels and by night for even ones; and the day and night badges.
//
// An image widget names the picture it shows; a PictureSwitch under it shows the drawing that
// goes by that name and hides the others.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "scenes/kit/WidgetKit.h"

namespace engine {
class Image;
}

namespace scenes {

inline constexpr int kLevelCount = 10;

struct LevelLook {
  std::string_view name;
  engine::Color wall;
  engine::Color floor;
  engine::Color table;
  engine::Color lamp;
  engine::Color leftShirt;  // the two fighters at the table
  engine::Color rightShirt;
};

std::span<const LevelLook> levelLooks();  // kLevelCount entries, by level number − 1
bool isNightLevel(int levelNumber);       // even levels are fought at night

// Picture names, as the images and the level selection's lists carry them.
std::string levelPictureName(int levelNumber);  // "level_3"
inline constexpr std::string_view kDayBadge = "badge_day";
inline constexpr std::string_view kNightBadge = "badge_night";

// A drawing of the level's room filling `place` under `parent`; the group it returns is named
// `name`.
engine::GameObject& buildLevelPicture(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                      Place place, int levelNumber);
// A sun or a moon in a square of `size`, under `parent` at (x, y).
engine::GameObject& buildBadge(engine::Scene& scene, engine::GameObject& parent, std::string name, float x,
                               float y, float size, bool night);

// Shows the drawing named by `image`'s picture; checked each frame after the game's own steps, so
// a picture set by a button shows in the same frame.
class PictureSwitch : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PictureSwitch)
 public:
  engine::Image* image = nullptr;
  std::vector<std::pair<std::string, engine::GameObject*>> drawings;

  void lateUpdate() override;
  void show();  // the scene calls it once the drawings are in

 private:
  std::string shown_;
  bool anyShown_ = false;
};

}  // namespace scenes
