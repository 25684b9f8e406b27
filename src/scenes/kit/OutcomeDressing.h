#pragma once
// What the outcome dialogs add to the game's words, for the eye only: a win's stars and flying
// coins, a loss's word of comfort, the extra minute's stopwatch. Built where the scene's effects
// are; the dialogs' own widgets stay as they are.

#include <string>

#include "engine/Scene.h"

namespace engine {
class Text;
}

namespace scenes {

// Stars along the top edge of `dialog`'s "Panel" and coins that fly from `reward` into `total`
// (both on the panel), each time the dialog shows.
void celebrateWin(engine::Scene& scene, engine::GameObject& dialog, engine::Text& reward,
                  engine::GameObject& total);
// A kind word on a lost game's panel, at `y` from its centre.
void consoleLoss(engine::Scene& scene, engine::GameObject& dialog, float y, std::string words);
// The extra minute's notice: a stopwatch and what the minute is for, above its button.
void dressMoreTime(engine::Scene& scene, engine::GameObject& dialog);

}  // namespace scenes
