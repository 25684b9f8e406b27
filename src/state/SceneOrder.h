#pragma once
// Where the scenes stand in the build's scene list, for the behaviours that load one by its
// position: the character selection draws one of the three duel rooms. The scene list is built to
// match (its test holds it).

namespace scene_order {

inline constexpr int kFirstDuelScene = 3;
inline constexpr int kDuelSceneCount = 3;

}  // namespace scene_order
