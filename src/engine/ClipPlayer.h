#pragma once
// Simple clip animation of an object's properties (a cursor's sweep, a dialog's slide, a power
// meter), with named clips that each keep a speed, a time and a length. Playing a clip
// backwards from its end is: speed −1, time = length, play.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

// What a curve drives, on the player's object or a descendant named by `path` ("" = itself,
// "Panel/Title" = a grandchild).
enum class ClipProperty {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  RotationZ,    // local Euler z, degrees
  ColorAlpha,   // of an Image or Text
  FillAmount,   // of an Image
  SliderValue,  // of a Slider (fires its value-changed event)
  Active        // > 0.5 is active
};
std::string_view clipPropertyName(ClipProperty property);
std::optional<ClipProperty> clipPropertyFromName(std::string_view name);

struct Keyframe {
  float time;
  float value;
};

struct PropertyCurve {
  std::string path;
  ClipProperty property;
  std::vector<Keyframe> keys;  // linear between keys, held before the first and after the last
};

enum class WrapMode { Once, Loop, PingPong, ClampForever };
std::string_view wrapModeName(WrapMode mode);
std::optional<WrapMode> wrapModeFromName(std::string_view name);

struct PropertyClip {
  std::string name;
  float length = 1.0f;
  WrapMode wrap = WrapMode::Once;
  std::vector<PropertyCurve> curves;
};

struct ClipState {
  std::shared_ptr<const PropertyClip> clip;
  float speed = 1.0f;
  float time = 0.0f;
  bool playing = false;

  const std::string& name() const { return clip->name; }
  float length() const { return clip->length; }
  float normalizedTime() const { return clip->length > 0.0f ? time / clip->length : 0.0f; }
  void setNormalizedTime(float t) { time = t * clip->length; }
};

class ClipPlayer : public Behaviour {
  SLAPDUEL_BEHAVIOUR(ClipPlayer)
 public:
  // Whenever the player is enabled and nothing plays, its first clip plays from its current time:
  // a sweeping cursor moves exactly while its player is on.
  bool playAutomatically = false;

  // Throws AnimationError when a curve's object or component is missing, so add clips after the
  // objects they drive exist.
  void addClip(std::shared_ptr<const PropertyClip> clip);
  // nullptr when the player has no clip of that name.
  ClipState* state(std::string_view clipName);
  // Plays the clip from its current time, stopping any other; a clip that ran out plays again
  // from its beginning (or its end, backwards).
  bool play(std::string_view clipName);
  // Speed −1 and from the clip's end; speed 1 from where it stands. False without such a clip.
  bool playBackwards(std::string_view clipName);
  bool playForwards(std::string_view clipName);
  // The first clip added is the player's default; false when it has none.
  bool playDefault();
  void stop();
  bool isPlaying() const;
  bool isPlaying(std::string_view clipName) const;

  // Applies the curves at the clip's current time now (a scrubbed clip shows at once).
  void sample(ClipState& state);
  void onEnable() override;
  void animate(float deltaTime) override;

 private:
  void advance(ClipState& state, float deltaTime);
  void apply(const PropertyCurve& curve, float time);

  std::deque<ClipState> states_;  // a deque, so state() pointers survive later addClip calls
};

}  // namespace engine
