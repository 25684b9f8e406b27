#include "engine/AnimationAssets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/Debug.h"

namespace engine {
namespace {

using nlohmann::json;

std::string inQuotes(std::string_view s) {
  std::string quoted(1, '"');
  quoted.append(s).push_back('"');
  return quoted;
}

// Where in which document a value sits, so every error can name the file and the field.
struct Where {
  std::string source;
  std::string path;  // `state "Slap" transition 0`; empty at the top of the document

  // Returns an extended copy and leaves this one as it is, so a loop can derive the place of each
  // item from the same parent.
  Where at(const std::string& more) const { return {source, path.empty() ? more : path + " " + more}; }
  Where at(const std::string& what, std::size_t i) const { return at(what + " " + std::to_string(i)); }
  // Being noreturn lets readers such as required() end with a call to it instead of a return
  // value.
  [[noreturn]] void fail(const std::string& message) const {
    throw AnimationError("ANIM: " + source + ": " + (path.empty() ? "" : path + ": ") + message);
  }
};

// Listing the allowed fields makes a misspelt optional field an error; otherwise its default would
// be used without notice.
const json& object(const json& j, const Where& w, std::initializer_list<std::string_view> allowed) {
  if (!j.is_object()) w.fail("must be an object");
  for (const auto& item : j.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      w.fail("unknown field " + inQuotes(item.key()));
    }
  }
  return j;
}

// Null means the field is absent. A field written as JSON null is still returned and then fails
// the type check of its reader.
const json* optional(const json& obj, const std::string& key) {
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

const json& required(const json& obj, const std::string& key, const Where& w) {
  if (const json* value = optional(obj, key)) return *value;
  w.fail("missing " + inQuotes(key));
}

// The field is required when no fallback is given. A fallback covers an absent field, not one of
// the wrong type.
std::string text(const json& obj, const std::string& key, const Where& w,
                 const std::string* fallback = nullptr) {
  const json* value = fallback ? optional(obj, key) : &required(obj, key, w);
  if (!value) return *fallback;
  if (!value->is_string()) w.fail(inQuotes(key) + " must be text");
  return value->get<std::string>();
}

float number(const json& value, const std::string& key, const Where& w) {
  if (!value.is_number()) w.fail(inQuotes(key) + " must be a number");
  const double d = value.get<double>();
  // The limit leaves room below the largest float, about 3.4e38, so the narrowing to float stays
  // finite.
  if (!std::isfinite(d) || std::abs(d) > 1e30) w.fail(inQuotes(key) + " is out of range");
  return static_cast<float>(d);
}

// An empty fallback makes the field required; a value makes it optional and stands in when it is
// absent.
float number(const json& obj, const std::string& key, const Where& w, std::optional<float> fallback) {
  const json* value = fallback ? optional(obj, key) : &required(obj, key, w);
  return value ? number(*value, key, w) : *fallback;
}

// Both ends are allowed, so a key or event may sit exactly at the clip's length.
float timeWithin(const json& obj, float length, const Where& w) {
  const float t = number(obj, "time", w, std::nullopt);
  if (t < 0.0f || t > length)
    w.fail("\"time\" " + toText(t) + " is outside the clip (0 to " + toText(length) + ")");
  return t;
}

int integer(const json& obj, const std::string& key, const Where& w) {
  const json& value = required(obj, key, w);
  // A number written with a fraction, even 1.0, is not an integer to the JSON library and is
  // refused.
  if (!value.is_number_integer()) w.fail(inQuotes(key) + " must be a whole number");
  const auto i = value.get<long long>();
  // Checked in the wider type, so 3000000000 is reported instead of being cut down to an int.
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
    w.fail(inQuotes(key) + " is out of range");
  return static_cast<int>(i);
}

bool flag(const json& obj, const std::string& key, const Where& w) {
  const json* value = optional(obj, key);
  if (!value) return false;
  if (!value->is_boolean()) w.fail(inQuotes(key) + " must be true or false");
  return value->get<bool>();
}

// An optional array field: an absent one is empty.
const json& list(const json& obj, const std::string& key, const Where& w, bool mustHaveItems = false) {
  // Static because the function returns a reference, which must outlive the call.
  static const json kEmpty = json::array();
  const json* value = optional(obj, key);
  if (!value && !mustHaveItems) return kEmpty;
  if (!value) w.fail("missing " + inQuotes(key));
  if (!value->is_array()) w.fail(inQuotes(key) + " must be a list");
  // With mustHaveItems an empty list is refused just like an absent one.
  if (mustHaveItems && value->empty()) w.fail(inQuotes(key) + " must not be empty");
  return *value;
}

float positiveLength(const json& obj, const Where& w) {
  const float length = number(obj, "length", w, std::nullopt);
  // Later code divides by the length and checks other times against it.
  if (length <= 0.0f) w.fail("\"length\" must be greater than 0");
  return length;
}

void checkOrder(float time, float& previous, const Where& w) {
  // sampleTrack() searches the times by halves and needs them sorted. Equal times pass, which lets
  // a track jump: of keys at 0.5 and 0.5 the second takes over at that time.
  if (time < previous) w.fail("keys must be in time order");
  previous = time;
}

Vec3 vector3(const json& obj, const std::string& key, const Where& w) {
  const json& value = required(obj, key, w);
  if (!value.is_array() || value.size() != 3) w.fail(inQuotes(key) + " must be a list of 3 numbers");
  // A bad component is reported under the name of the whole field.
  return {number(value[0], key, w), number(value[1], key, w), number(value[2], key, w)};
}

// Turns the library's parse error into an AnimationError, so bad syntax reaches the caller as the
// same type as a bad field.
json parseDocument(std::string_view document, const std::string& source) {
  try {
    return json::parse(document);
  } catch (const json::parse_error& e) {
    throw AnimationError("ANIM: " + source + ": not valid JSON (" + e.what() + ")");
  }
}

std::string readFile(const std::filesystem::path& path) {
  // Binary mode hands the bytes to the parser without line-end conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AnimationError("ANIM: " + path.string() + ": cannot open file");
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Gives different spellings of one path the same key: clips/../slap.json and slap.json share an
// entry. It works on the text of the path, so a symbolic link counts as a file of its own.
std::string cacheKey(const std::filesystem::path& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

BoneTrack parseTrack(const json& j, float length, const Where& w, std::set<HumanBone>& seen) {
  object(j, w, {"bone", "keys"});
  const std::string name = text(j, "bone", w);
  const std::optional<HumanBone> bone = boneFromName(name);
  if (!bone) w.fail("unknown bone " + inQuotes(name));
  // The set is shared by the tracks of one clip. A second track for a bone would replace the
  // result of the first in evaluatePose().
  if (!seen.insert(*bone).second) w.fail("bone " + inQuotes(name) + " already has a track");
  BoneTrack track{*bone, {}, {}};
  float previous = 0.0f;
  const json& keys = list(j, "keys", w, true);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Where kw = w.at("key", i);
    object(keys[i], kw, {"time", "euler"});
    // Each key adds one time and one rotation, which keeps the two lists in step; sampleTrack()
    // pairs them by index.
    track.times.push_back(timeWithin(keys[i], length, kw));
    checkOrder(track.times.back(), previous, kw);
    track.eulerDegrees.push_back(vector3(keys[i], "euler", kw));
  }
  return track;
}

HandReach parseReach(const json& j, float length, const Where& w) {
  object(j, w, {"hand", "keys"});
  const std::string name = text(j, "hand", w);
  const std::optional<HumanBone> hand = boneFromName(name);
  if (hand != HumanBone::LeftHand && hand != HumanBone::RightHand) {
    w.fail("\"hand\" must be LeftHand or RightHand, not " + inQuotes(name));
  }
  HandReach reach{*hand, {}, {}};
  float previous = 0.0f;
  const json& keys = list(j, "keys", w, true);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Where kw = w.at("key", i);
    object(keys[i], kw, {"time", "weight"});
    reach.times.push_back(timeWithin(keys[i], length, kw));
    checkOrder(reach.times.back(), previous, kw);
    const float weight = number(keys[i], "weight", kw, std::nullopt);
    if (weight < 0.0f || weight > 1.0f) kw.fail("\"weight\" must be from 0 to 1");
    reach.weights.push_back(weight);
  }
  return reach;
}

SkeletalClip parseSkeletalClip(const json& j, const Where& w) {
  object(j, w, {"name", "length", "loop", "tracks", "events", "reach"});
  SkeletalClip clip;
  clip.name = text(j, "name", w);
  clip.length = positiveLength(j, w);
  clip.loop = flag(j, "loop", w);
  std::set<HumanBone> seen;
  const json& tracks = list(j, "tracks", w);
  for (std::size_t i = 0; i < tracks.size(); ++i)
    clip.tracks.push_back(parseTrack(tracks[i], clip.length, w.at("track", i), seen));
  const json& events = list(j, "events", w);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Where ew = w.at("event", i);
    object(events[i], ew, {"time", "operation"});
    const float time = timeWithin(events[i], clip.length, ew);
    const std::string operation = text(events[i], "operation", ew);
    if (operation.empty()) ew.fail("\"operation\" must not be empty");
    clip.events.push_back({time, operation});
  }
  if (const json* reach = optional(j, "reach")) clip.reach = parseReach(*reach, clip.length, w.at("reach"));
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return clip;
}

PropertyCurve parseCurve(const json& j, float length, const Where& w) {
  object(j, w, {"path", "property", "keys"});
  const std::string noPath;
  // PositionX just fills the slot until the property name has been looked up below.
  PropertyCurve curve{text(j, "path", w, &noPath), ClipProperty::PositionX, {}};
  const std::string property = text(j, "property", w);
  const std::optional<ClipProperty> known = clipPropertyFromName(property);
  if (!known) w.fail("unknown property " + inQuotes(property));
  curve.property = *known;
  float previous = 0.0f;
  // A curve needs at least one key, as a track does, while a clip may have no curves at all.
  const json& keys = list(j, "keys", w, true);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Where kw = w.at("key", i);
    object(keys[i], kw, {"time", "value"});
    const float time = timeWithin(keys[i], length, kw);
    checkOrder(time, previous, kw);
    curve.keys.push_back({time, number(keys[i], "value", kw, std::nullopt)});
  }
  return curve;
}

PropertyClip parsePropertyClip(const json& j, const Where& w) {
  object(j, w, {"name", "length", "wrap", "curves"});
  PropertyClip clip;
  clip.name = text(j, "name", w);
  clip.length = positiveLength(j, w);
  // The default goes through the same name lookup as a written value, so there is one path for
  // both.
  const std::string once(wrapModeName(WrapMode::Once));
  const std::string wrap = text(j, "wrap", w, &once);
  const std::optional<WrapMode> mode = wrapModeFromName(wrap);
  if (!mode) w.fail("unknown wrap " + inQuotes(wrap));
  clip.wrap = *mode;
  const json& curves = list(j, "curves", w);
  for (std::size_t i = 0; i < curves.size(); ++i)
    clip.curves.push_back(parseCurve(curves[i], clip.length, w.at("curve", i)));
  return clip;
}

void parseParameters(const json& j, AnimatorController& controller, const Where& w) {
  const json& parameters = list(j, "parameters", w);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const Where pw = w.at("parameter", i);
    object(parameters[i], pw, {"name", "type", "default"});
    const std::string name = text(parameters[i], "name", pw);
    // Bool and int parameters share one set of names, because a condition refers to its parameter
    // by name alone.
    if (controller.boolParameters.count(name) || controller.intParameters.count(name)) {
      pw.fail("parameter " + inQuotes(name) + " is declared twice");
    }
    const std::string type = text(parameters[i], "type", pw);
    if (type == "bool") {
      // An absent default is false here and 0 for an int.
      controller.boolParameters[name] = flag(parameters[i], "default", pw);
    } else if (type == "int") {
      controller.intParameters[name] =
          optional(parameters[i], "default") ? integer(parameters[i], "default", pw) : 0;
    } else {
      pw.fail("\"type\" must be \"bool\" or \"int\", not " + inQuotes(type));
    }
  }
}

// A condition's errors name it by its parameter, so the first one reads "transition 0: unknown
// parameter "Slpa"".
Condition parseCondition(const json& j, const AnimatorController& controller, const Where& transition,
                         std::size_t i) {
  // Until the parameter is known to exist, errors give the condition's index; after that they give
  // the parameter's name.
  object(j, transition.at("condition", i), {"parameter", "mode", "threshold"});
  Condition condition;
  condition.parameter = text(j, "parameter", transition.at("condition", i));
  const bool isBool = controller.boolParameters.count(condition.parameter) > 0;
  if (!isBool && !controller.intParameters.count(condition.parameter)) {
    transition.fail("unknown parameter " + inQuotes(condition.parameter));
  }
  const Where w = transition.at("condition on " + inQuotes(condition.parameter));
  const std::string mode = text(j, "mode", w);
  const std::optional<ConditionMode> known = conditionModeFromName(mode);
  if (!known) w.fail("unknown mode " + inQuotes(mode));
  condition.mode = *known;
  // A mismatch would look in the wrong map at run time: Greater on a bool parameter would compare
  // against 0 whatever the bool holds.
  if (isBool != isBoolMode(condition.mode)) {
    w.fail("mode " + inQuotes(mode) + " does not fit the " + (isBool ? "bool" : "int") + " parameter");
  }
  // Refused because a bool test never reads the threshold, so a written one would have no effect.
  if (isBool && optional(j, "threshold")) w.fail("a bool condition takes no \"threshold\"");
  if (!isBool) condition.threshold = integer(j, "threshold", w);
  return condition;
}

Transition parseTransition(const json& j, const AnimatorController& controller,
                           const std::set<std::string>& states, const Where& w) {
  object(j, w, {"to", "exitTime", "duration", "conditions"});
  Transition transition;
  transition.to = text(j, "to", w);
  // The set already holds the names of all states, so a transition may lead forward, back or to
  // its own state.
  if (!states.count(transition.to)) w.fail("unknown state " + inQuotes(transition.to));
  // Overrides the struct's default of true: without the field, the transition may be taken at any
  // time in the state.
  transition.hasExitTime = optional(j, "exitTime") != nullptr;
  if (transition.hasExitTime) transition.exitTime = number(j, "exitTime", w, std::nullopt);
  // When absent, the duration keeps the default from Transition, 0.1 s.
  transition.duration = number(j, "duration", w, transition.duration);
  // An absent exit time still has its default of 1 here and passes.
  if (transition.exitTime < 0.0f || transition.duration < 0.0f)
    w.fail("\"exitTime\" and \"duration\" must not be negative");
  const json& conditions = list(j, "conditions", w);
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    transition.conditions.push_back(parseCondition(conditions[i], controller, w, i));
  }
  // With neither, takeTransition() would find nothing to wait for and leave the state in the very
  // step that entered it or the next.
  if (!transition.hasExitTime && transition.conditions.empty())
    w.fail("needs an \"exitTime\" or a condition");
  return transition;
}

}  // namespace

AnimationAssets& AnimationAssets::shared() {
  // Created on the first call and shared by later ones, so its caches last for the rest of the
  // program unless cleared.
  static AnimationAssets assets;
  return assets;
}

std::shared_ptr<const AnimatorController> AnimationAssets::loadController(const std::filesystem::path& path) {
  const std::string key = cacheKey(path);
  if (auto it = controllers_.find(key); it != controllers_.end()) return it->second;
  // Passes the path itself, not just its text, because clip file names are resolved against its
  // folder.
  auto controller = controllerFromJson(readFile(path), path);
  // Stored after parsing has succeeded, so a file that failed is read again on the next call. Once
  // stored, later changes to the file go unseen until clear().
  controllers_.emplace(key, controller);
  return controller;
}

// Callers that name the same file get the same clip object, which is const because it is shared.
std::shared_ptr<const SkeletalClip> AnimationAssets::loadSkeletalClip(const std::filesystem::path& path) {
  const std::string key = cacheKey(path);
  if (auto it = skeletalClips_.find(key); it != skeletalClips_.end()) return it->second;
  auto clip = skeletalClipFromJson(readFile(path), path.string());
  skeletalClips_.emplace(key, clip);
  return clip;
}

// Works like loadSkeletalClip() with a cache of its own, so one path may be present in both.
std::shared_ptr<const PropertyClip> AnimationAssets::loadPropertyClip(const std::filesystem::path& path) {
  const std::string key = cacheKey(path);
  if (auto it = propertyClips_.find(key); it != propertyClips_.end()) return it->second;
  auto clip = propertyClipFromJson(readFile(path), path.string());
  propertyClips_.emplace(key, clip);
  return clip;
}

std::shared_ptr<const SkeletalClip> AnimationAssets::skeletalClipFromJson(std::string_view document,
                                                                          std::string_view source) {
  // The source serves as a label in error messages; nothing is opened or cached here.
  const Where w{std::string(source), ""};
  return std::make_shared<const SkeletalClip>(parseSkeletalClip(parseDocument(document, w.source), w));
}

std::shared_ptr<const PropertyClip> AnimationAssets::propertyClipFromJson(std::string_view document,
                                                                          std::string_view source) {
  const Where w{std::string(source), ""};
  return std::make_shared<const PropertyClip>(parsePropertyClip(parseDocument(document, w.source), w));
}

std::shared_ptr<const AnimatorController> AnimationAssets::controllerFromJson(
    std::string_view document, const std::filesystem::path& source) {
  const Where w{source.string(), ""};
  const json doc = parseDocument(document, w.source);
  object(doc, w, {"name", "defaultState", "parameters", "states"});
  auto controller = std::make_shared<AnimatorController>();
  controller->name = text(doc, "name", w);
  // Must precede the states, as conditions are checked against the declared parameters and their
  // types.
  parseParameters(doc, *controller, w);

  // State names first, so a transition may lead to a state declared after it.
  const json& states = list(doc, "states", w, true);
  std::set<std::string> names;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Where sw = w.at("state", i);
    object(states[i], sw, {"name", "clip", "speed", "transitions"});
    const std::string name = text(states[i], "name", sw);
    // State names must be unique, since transitions, play() and the default state find a state by
    // name.
    if (!names.insert(name).second) sw.fail("name " + inQuotes(name) + " is used twice");
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    // The reference stays valid for this pass of the loop, because the next state is added only
    // when the next pass starts.
    AnimatorState& state = controller->states.emplace_back();
    state.name = text(states[i], "name", w);
    // From here on errors name the state instead of giving its index.
    const Where sw = w.at("state " + inQuotes(state.name));
    state.speed = number(states[i], "speed", sw, 1.0f);
    // A state may have no clip: its time is then measured against a length of 1 s and its bones
    // rest.
    if (const json* clip = optional(states[i], "clip")) {
      if (clip->is_object()) {
        // A clip written inside the controller belongs to this state and does not enter the cache.
        state.clip = std::make_shared<const SkeletalClip>(parseSkeletalClip(*clip, sw.at("clip")));
      } else if (clip->is_string()) {
        // A file name is relative to the controller's folder: "slap.json" in anim/enemy.json means
        // anim/slap.json.
        const std::filesystem::path file = source.parent_path() / clip->get<std::string>();
        // Tested here so that the error names the controller and state; readFile() would name just
        // the clip file.
        if (!std::filesystem::is_regular_file(file))
          sw.fail("clip file " + inQuotes(file.string()) + " not found");
        state.clip = loadSkeletalClip(file);
      } else {
        sw.fail("\"clip\" must be a file name or a clip object");
      }
    }
    const json& transitions = list(states[i], "transitions", sw);
    for (std::size_t t = 0; t < transitions.size(); ++t) {
      state.transitions.push_back(
          parseTransition(transitions[t], *controller, names, sw.at("transition", t)));
    }
  }
  controller->defaultState = text(doc, "defaultState", w);
  // Ensures that Animator::setController() will find the default state of a controller read here.
  if (!names.count(controller->defaultState))
    w.fail("\"defaultState\" names no state: " + inQuotes(controller->defaultState));
  return controller;
}

// Drops the cache's own references. Objects still held elsewhere live on, and the next load reads
// the files anew, giving new objects beside the old ones.
void AnimationAssets::clear() {
  controllers_.clear();
  skeletalClips_.clear();
  propertyClips_.clear();
}

}  // namespace engine
