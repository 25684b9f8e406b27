/*
 * Animates properties of an object and its descendants from keyframed curves. A clip is checked in
 * full when it is added; play then marks it as the one playing, and each animate call advances its
 * time, limits that by the wrap mode and writes every curve's value to its target. One table
 * indexed by the property enum holds the name, the needed component and the setter, so parsing,
 * checking and writing agree. Time, speed and the playing flag live in each clip's state, so
 * stopping keeps the position.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

enum class Needs { Transform, ImageOrText, Image, Slider };

struct PropertyInfo {
  std::string_view name;
  Needs needs;
  void (*apply)(GameObject&, float);
};

// Reads the whole vector, replaces one axis and writes it back, so separate curves for X, Y and Z
// can drive the same object without undoing each other.
template <float Vec3::*Axis>
void setPosition(GameObject& o, float v) {
  Vec3 p = o.transform().localPosition();
  p.*Axis = v;
  o.transform().setLocalPosition(p);
}

template <float Vec3::*Axis>
void setScale(GameObject& o, float v) {
  Vec3 s = o.transform().localScale();
  s.*Axis = v;
  o.transform().setLocalScale(s);
}

void setRotationZ(GameObject& o, float v) {
  const Vec3 e = o.transform().localEulerAngles();
  o.transform().setLocalEulerAngles({e.x, e.y, v});
}

// An Image takes precedence: on an object with both, the Text keeps its alpha.
void setAlpha(GameObject& o, float v) {
  if (auto* image = o.getComponent<Image>()) {
    image->color.a = v;
  } else if (auto* text = o.getComponent<Text>()) {
    text->color.a = v;
  }
}

void setFill(GameObject& o, float v) {
  if (auto* image = o.getComponent<Image>()) image->fillAmount = v;
}

void setSlider(GameObject& o, float v) {
  if (auto* slider = o.getComponent<Slider>()) slider->setValue(v);
}

// The curve is interpolated like any other, so the flag is a threshold: between a key of 0 at 0 s
// and a key of 1 at 1 s, the object turns on just after 0.5 s.
void setActive(GameObject& o, float v) { o.setActive(v > 0.5f); }

// In ClipProperty order.
constexpr PropertyInfo kProperties[] = {
    {"PositionX", Needs::Transform, setPosition<&Vec3::x>},
    {"PositionY", Needs::Transform, setPosition<&Vec3::y>},
    {"PositionZ", Needs::Transform, setPosition<&Vec3::z>},
    {"ScaleX", Needs::Transform, setScale<&Vec3::x>},
    {"ScaleY", Needs::Transform, setScale<&Vec3::y>},
    {"ScaleZ", Needs::Transform, setScale<&Vec3::z>},
    {"RotationZ", Needs::Transform, setRotationZ},
    {"ColorAlpha", Needs::ImageOrText, setAlpha},
    {"FillAmount", Needs::Image, setFill},
    {"SliderValue", Needs::Slider, setSlider},
    {"Active", Needs::Transform, setActive},
};
// Compares only the row count with the last enumerator, so it catches a missing row but not two
// swapped ones; it relies on Active staying last.
static_assert(std::size(kProperties) == static_cast<std::size_t>(ClipProperty::Active) + 1);

// Indexed by WrapMode's value in both directions, so the order must match the enum.
constexpr std::string_view kWrapNames[] = {"Once", "Loop", "PingPong", "ClampForever"};

const PropertyInfo& info(ClipProperty property) { return kProperties[static_cast<int>(property)]; }

bool hasNeeded(const GameObject& o, Needs needs) {
  switch (needs) {
    case Needs::Transform:
      return true;
    case Needs::ImageOrText:
      return o.getComponent<Image>() || o.getComponent<Text>();
    case Needs::Image:
      return o.getComponent<Image>() != nullptr;
    case Needs::Slider:
      return o.getComponent<Slider>() != nullptr;
  }
  return false;
}

std::string_view neededName(Needs needs) {
  switch (needs) {
    case Needs::Transform:
      return "Transform";
    case Needs::ImageOrText:
      return "Image or Text";
    case Needs::Image:
      return "Image";
    case Needs::Slider:
      return "Slider";
  }
  return "";
}

// "" is the object itself, "A/B" its child A's child B.
GameObject* findPath(GameObject& root, std::string_view path) {
  Transform* at = &root.transform();
  // Takes one name per pass: "A/B" looks up "A" and leaves "B", then looks up "B" and leaves
  // nothing. A name that is not found makes `at` null, which ends the walk and the result is null.
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    at = at->find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at ? &at->gameObject() : nullptr;
}

// Interpolates linearly between the keys around t and holds the end values outside them; keys must
// be sorted by time. With keys of 10 at 0 s and 20 at 2 s, t = 0.5 gives f = 0.25 and a value of
// 12.5.
float sampleCurve(const std::vector<Keyframe>& keys, float t) {
  if (keys.empty()) return 0.0f;
  // The first key strictly later than t, so of two keys at the same time the second counts from
  // that moment on, which makes a step.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& a = *(next - 1);
  const float span = next->time - a.time;
  const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
  return a.value + (next->value - a.value) * f;
}

// fmod keeps the sign of t, so backwards play needs the shift: -0.5 with a period of 2 becomes
// 1.5. The period must not be zero; callers check the length first.
float wrapInto(float t, float period) {
  const float w = std::fmod(t, period);
  return w < 0.0f ? w + period : w;
}

// The clip time the curves are sampled at.
float sampleTime(const ClipState& state) {
  const float length = state.length();
  if (length <= 0.0f) return 0.0f;
  switch (state.clip->wrap) {
    case WrapMode::Loop:
      return wrapInto(state.time, length);
    case WrapMode::PingPong: {
      // One period is there and back: with length 2, a time of 3 is sampled at 4 - 3 = 1, on the
      // way back.
      const float t = wrapInto(state.time, 2.0f * length);
      return t <= length ? t : 2.0f * length - t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(state.time, 0.0f, length);
}

}  // namespace

std::string_view clipPropertyName(ClipProperty property) { return info(property).name; }

std::optional<ClipProperty> clipPropertyFromName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kProperties); ++i) {
    if (kProperties[i].name == name) return static_cast<ClipProperty>(i);
  }
  return std::nullopt;
}

std::string_view wrapModeName(WrapMode mode) { return kWrapNames[static_cast<int>(mode)]; }

std::optional<WrapMode> wrapModeFromName(std::string_view name) {
  const auto* found = std::find(std::begin(kWrapNames), std::end(kWrapNames), name);
  if (found == std::end(kWrapNames)) return std::nullopt;
  return static_cast<WrapMode>(found - std::begin(kWrapNames));
}

// Checks every curve before storing the clip, so a throw leaves the player's list unchanged. Paths
// and components are checked against the hierarchy as it stands, so the targets must exist before
// the clip is added.
void ClipPlayer::addClip(std::shared_ptr<const PropertyClip> clip) {
  const std::string owner = gameObject().name();
  if (!clip) throw AnimationError("ANIM: an empty clip was added to " + owner);
  const std::string prefix = "ANIM: clip " + clip->name + ": ";
  if (state(clip->name)) throw AnimationError(prefix + "added twice to " + owner);
  for (const PropertyCurve& curve : clip->curves) {
    const std::string where = curve.path.empty() ? owner : curve.path + " under " + owner;
    GameObject* target = findPath(gameObject(), curve.path);
    if (!target) throw AnimationError(prefix + "no object " + where);
    const PropertyInfo& property = info(curve.property);
    if (!hasNeeded(*target, property.needs)) {
      throw AnimationError(prefix + "no " + std::string(neededName(property.needs)) + " on " + where +
                           " for " + std::string(property.name));
    }
    if (curve.keys.empty())
      throw AnimationError(prefix + std::string(property.name) + " of " + where + " has no keys");
  }
  states_.push_back(ClipState{std::move(clip)});
}

ClipState* ClipPlayer::state(std::string_view clipName) {
  for (ClipState& s : states_) {
    if (s.name() == clipName) return &s;
  }
  return nullptr;
}

// Continues from the stored time rather than rewinding. An unknown name returns false before the
// flags are cleared, so whatever was playing goes on.
bool ClipPlayer::play(std::string_view clipName) {
  ClipState* target = state(clipName);
  if (!target) return false;
  for (ClipState& s : states_) s.playing = false;
  // A finished Once clip rests at 0: played backwards it starts again from its end.
  if (target->clip->wrap == WrapMode::Once && target->speed < 0.0f && target->time <= 0.0f) {
    target->time = target->length();
  }
  target->playing = true;
  return true;
}

// The speed stays at -1 afterwards, so a later plain play still runs backwards until playForwards
// resets it.
bool ClipPlayer::playBackwards(std::string_view clipName) {
  ClipState* target = state(clipName);
  if (!target) return false;
  target->speed = -1.0f;
  target->time = target->length();
  return play(clipName);
}

// Leaves the time alone, so a call midway through a backwards run turns the clip around where it
// is.
bool ClipPlayer::playForwards(std::string_view clipName) {
  ClipState* target = state(clipName);
  if (!target) return false;
  target->speed = 1.0f;
  return play(clipName);
}

bool ClipPlayer::playDefault() { return !states_.empty() && play(states_.front().name()); }

void ClipPlayer::stop() {
  for (ClipState& s : states_) s.playing = false;
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.playing; });
}

bool ClipPlayer::isPlaying(std::string_view clipName) const {
  return std::any_of(states_.begin(), states_.end(),
                     [clipName](const ClipState& s) { return s.playing && s.name() == clipName; });
}

// Writes the pose for the state's current time without moving that time.
void ClipPlayer::sample(ClipState& state) {
  const float t = sampleTime(state);
  for (const PropertyCurve& curve : state.clip->curves) apply(curve, t);
}

// A clip still marked as playing keeps its place, instead of giving way to the first one.
void ClipPlayer::onEnable() {
  if (playAutomatically && !states_.empty() && !isPlaying()) play(states_.front().name());
}

void ClipPlayer::animate(float deltaTime) {
  // By index: a curve's slider event may reach game code that adds or plays clips.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].playing) advance(states_[i], deltaTime);
  }
}

// With length 2, time 1.9 and speed 1, a step of 0.2 reaches 2.1: Loop samples at about 0.1, while
// Once samples at 2 and ends.
void ClipPlayer::advance(ClipState& state, float deltaTime) {
  state.time += deltaTime * state.speed;
  const float length = state.length();
  switch (state.clip->wrap) {
    case WrapMode::Once:
      // Strict comparisons: landing exactly on an end still counts as playing, and the next step
      // past it finishes the clip.
      if (state.time > length || state.time < 0.0f) {
        // Show the end it ran into, then rest at the start.
        state.time = state.time > length ? length : 0.0f;
        sample(state);
        state.time = 0.0f;
        state.playing = false;
        return;
      }
      break;
    case WrapMode::ClampForever:
      // The playing flag stays set, so the end pose is written again each frame until the clip is
      // stopped or replaced.
      state.time = std::clamp(state.time, 0.0f, length);
      break;
    case WrapMode::Loop:
      if (length > 0.0f) state.time = wrapInto(state.time, length);
      break;
    case WrapMode::PingPong:
      // Kept over the double period rather than folded, because the folded time would lose which
      // half of the trip the clip is in.
      if (length > 0.0f) state.time = wrapInto(state.time, 2.0f * length);
      break;
  }
  sample(state);
}

void ClipPlayer::apply(const PropertyCurve& curve, float time) {
  // Looked up each time: an object under the player may have been removed since the clip was added.
  if (GameObject* target = findPath(gameObject(), curve.path))
    info(curve.property).apply(*target, sampleCurve(curve.keys, time));
}

}  // namespace engine
