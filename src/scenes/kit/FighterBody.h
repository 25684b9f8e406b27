#pragma once
// A fighter's body: one skinned mesh over its bones, of the build class nearest its look (slim,
// average or heavy; assets/models/, made by tools/assets/make_fighters.py), stretched to the
// look's height and build and coloured in its clothes. docs/models.md has the bones, the rest pose
// and the palette slots a replacement model keeps.

#include <string_view>

#include "scenes/kit/Characters.h"

namespace scenes {

// The model file (under assets/) a body of this build wears.
std::string_view bodyModel(float build);

// A fighter's full body, or the crowd's: the same bones and slots in a fifteenth of the vertices.
enum class BodyDetail { Full, Crowd };

// Adds the skinned mesh to the body's root. A model joint that names no bone of the humanoid
// throws (std::runtime_error, "CHARACTERS: ..."), as does a far model whose joints are not the full
// one's, and the models' own faults (engine::ModelError).
void dressBody(const Humanoid& body, const Look& look, BodyDetail detail = BodyDetail::Full);

}  // namespace scenes
