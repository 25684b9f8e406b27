#pragma once
// The fourteen fighters of the duel: seven characters the player can own and seven opponents,
// each told apart by build, skin, hair or hat, outfit and face. A fighter is a humanoid whose body
// is one skinned mesh in its look's colours (FighterBody), animated by the player's or the
// opponent's controller from assets/animation/; its face lives on a child of the head with no body,
// so it can blink and snap without the ragdoll knowing.

#include <functional>
#include <span>
#include <string_view>

#include "duel/DuelRules.h"
#include "engine/Math.h"
#include "scenes/kit/HumanoidKit.h"

namespace scenes {

inline constexpr int kCharacterCount = 7;
using duel::kOpponentCount;  // one opponent for each number the duel draws

// What sits on the head: hair styles and hats, each a few shapes in the look's hair colour.
enum class Headwear { Bald, ShortHair, Mohawk, LongHair, Afro, Cap, TopHat, Beanie, Bun, Helmet, Count };

// What the outfit wears over the shirt, in the look's accent colour.
enum class Pattern { Plain, Stripes, Tie, Belt, Suspenders, Buttons, Vest, Count };

// The mouth's set, and what else the face carries (in the hair's colour, glasses in the accent's).
enum class Mouth { Smile, Grin, Flat, Frown, Snarl, Count };
enum class Extra { None, Glasses, Moustache, Beard, Scar, Count };

struct Look {
  std::string_view name;
  engine::Color skin;
  engine::Color shirt;
  engine::Color trousers;
  engine::Color hair;  // also the hat's colour
  engine::Color shoes;
  Proportions proportions;
  Headwear headwear;
  std::string_view portrait;  // sprite name
  engine::Color accent;       // stripes, tie, belt, braces, buttons or vest
  Pattern pattern = Pattern::Plain;
  Mouth mouth = Mouth::Smile;
  Extra extra = Extra::None;
  float meanness = 0.0f;  // 0 a friendly face to 1 a scowl: brows slant and thicken, eyes narrow
};

std::span<const Look> characterLooks();  // kCharacterCount entries, by character index
std::span<const Look> opponentLooks();   // kOpponentCount entries, by opponent index

struct Fighter {
  Humanoid body;                         // root named after the look; the scene renames and tags it
  engine::GameObject* headIK = nullptr;  // in front of the face, where hit effects spawn
  const Look* look = nullptr;
  engine::GameObject* face = nullptr;  // under the head at the skull's centre: features, hair, hat
};

// Gives the fighter its own behaviours before its controller is attached: the controller's clip
// events are bound to the behaviours on the fighter's root then (the opponent's slap clip calls
// "Damage").
using FighterFit = std::function<void(const Fighter&)>;

// `characterIndex` and `opponentIndex` count from 0. Out-of-range indices, unreadable animation
// files and clip events no behaviour on the root takes throw (std::out_of_range,
// engine::AnimationError).
Fighter buildCharacter(engine::Scene& scene, int characterIndex, engine::GameObject* parent = nullptr,
                       const FighterFit& fit = {});
Fighter buildOpponent(engine::Scene& scene, int opponentIndex, engine::GameObject* parent = nullptr,
                      const FighterFit& fit = {});

}  // namespace scenes
