#include "app/ScenarioRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/BonePoints.h"
#include "app/Overloaded.h"
#include "app/SceneQuery.h"
#include "app/ScriptFields.h"
#include "app/ScriptGameState.h"
#include "app/ScriptScreenshot.h"
#include "engine/Animation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "platform/Device.h"
#include "platform/Presentation.h"
#include "platform/ads/AdFill.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/LayoutReport.h"
#include "platform/sdl/TextRenderer.h"
#include "state/GameConstants.h"

namespace app {
namespace {

// Widens an int and passes a float through. Any other type makes std::get throw, so callers rely
// on the parse step having let only numbers through.
float asFloat(const engine::Value& v) {
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  return std::get<float>(v);
}

// An object named by a script argument: an active one first, else any of that name.
engine::GameObject* objectNamed(engine::Scene& scene, const std::string& name) {
  if (auto* active = scene.find(name)) return active;
  for (auto* object : scene.allObjects()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

// Scenes and time.

void parseLoad(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2, "load NAME");
  c.name = p.word(1);
  // The names come with the parse context, so an unknown scene is refused before loadScene ever
  // sees it.
  const auto& names = p.context.sceneNames;
  if (std::find(names.begin(), names.end(), c.name) == names.end())
    p.fail("unknown scene \"" + c.name + "\"");
}

// One game-day of frames at most per line: a longer wait is a typo, and past it the frame count
// would no longer fit (or take days to play out).
constexpr long kMaxFrames = 24L * 60 * 60 * 60;
constexpr double kMaxSeconds = 24.0 * 60 * 60;
static_assert(kMaxFrames == 5184000 && kMaxSeconds == 86400.0, "the messages below name these");

void parseRun(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2, "run SECONDS");
  c.seconds = p.seconds(1);
  if (c.seconds > kMaxSeconds)
    p.fail("run " + p.word(1) + " is past the limit of 86400 seconds (one game-day, 24 h)");
}

void parseFrames(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2, "frames N");
  const std::string& text = p.word(1);
  long n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars reads past all the digits even when the number overflows, so a string of thirty
  // nines still counts as whole and gets the message about the limit, while "12x" stops at the x
  // and does not. The minus sign needs its own test because from_chars accepts it for a long.
  const bool whole = !text.empty() && end == text.data() + text.size() && text.front() != '-';
  if (whole && (error == std::errc::result_out_of_range || (error == std::errc() && n > kMaxFrames)))
    p.fail("frames " + text + " is past the limit of 5184000 frames (one game-day, 24 h at 60 a second)");
  if (!whole || error != std::errc()) p.fail("\"" + text + "\" is not a whole number of frames");
  c.frames = n;
}

bool runBoot(ScenarioRunner& r, const Command&) {
  r.session().boot();
  return true;
}

bool runLoad(ScenarioRunner& r, const Command& c) {
  r.session().engine().scenes().loadScene(c.name);
  return true;
}

// Part of a frame counts as a whole one: at 60 frames a second, "run 0.51" asks for 30.6 frames
// and plays 31. The result is that of advance, so a quit request during the wait ends the script.
bool runSeconds(ScenarioRunner& r, const Command& c) {
  // Whole frames until the time has passed; a hair of slack so "run 1" is 60 frames.
  return r.advance(static_cast<long>(std::ceil(c.seconds / GameSession::kFrameSeconds - 1e-6)));
}

// Operations.

void parseCall(const ScriptLine& p, Command& c) {
  p.expectCount(2, 3, "call CLASS.OPERATION [VALUE]");
  std::tie(c.className, c.member) = p.classDotMember(p.word(1));
  const engine::OperationInfo* op = p.type(c.className).operation(c.member);
  if (!op) p.fail(c.className + " has no operation \"" + c.member + "\"");
  // Without a parameter c.value stays empty, and runCall then passes a default Value.
  if (op->arg == engine::ArgKind::None) {
    if (p.tokens.size() == 3) p.fail(c.className + "." + c.member + " takes no argument");
    return;
  }
  if (p.tokens.size() != 3) p.fail(c.className + "." + c.member + " needs an argument");
  c.value = p.value(2);
  // An object argument is named by a text and found when the line runs.
  if (op->arg == engine::ArgKind::Object) {
    if (!c.value->isText())
      p.fail(c.className + "." + c.member + " takes a scene object, given by its name in quotes");
    return;
  }
  if (!engine::coerce(c.value->value, op->arg))
    p.fail("the argument does not fit " + c.className + "." + c.member);
}

// press and release call the class's pointer handler.
void parsePointer(const ScriptLine& p, Command& c, const char* usage, const char* operation) {
  p.expectCount(2, 2, usage);
  // Fills the same members as parseCall but sets no value, which lets press and release share
  // runCall.
  c.className = p.word(1);
  c.member = operation;
  if (!p.type(c.className).operation(operation)) p.fail(c.className + " has no pointer handler " + operation);
}

// A handler reached before its behaviour's start step would meet the references start sets.
void requireStarted(const engine::Behaviour& target, const Command& c) {
  if (!target.started()) {
    throw ScriptError(c.line,
                      std::string(target.typeName()) + " has not started yet: run a frame first (frames 1)");
  }
}

// An operation that needs a part of its behaviour that this scene does not give it has nothing
// here to act on: the name does not resolve in this scene.
void requirePart(const engine::Behaviour& target, const engine::OperationInfo& op, const Command& c) {
  const engine::PartInfo* part = engine::TypeRegistry::instance().of(target).missingPart(op, target);
  if (!part) return;
  throw ScriptError(c.line, c.className + "." + c.member + " needs " + part->name + ": not there in scene " +
                                target.gameObject().scene().name());
}

bool runCall(ScenarioRunner& r, const Command& c) {
  engine::Behaviour& target = r.behaviour(c);
  const engine::OperationInfo& op = *engine::TypeRegistry::instance().of(target).operation(c.member);
  requirePart(target, op, c);
  requireStarted(target, c);
  engine::Value argument;
  if (c.value) argument = c.value->value;
  if (op.arg == engine::ArgKind::Object) {
    const auto& name = std::get<std::string>(argument);
    engine::GameObject* object = objectNamed(*r.session().engine().scene(), name);
    if (!object) throw ScriptError(c.line, "no object named \"" + name + "\" in the scene");
    argument = object;
  }
  engine::BoundCall(target, c.member, argument)();
  return true;
}

// Fields.

std::string fieldName(const Command& c) { return c.className + "." + c.member; }

// The field a line names, checked against its class: it exists, an entry is named of a list and
// only of a list, and the part asked fits what the field can hold.
const engine::FieldInfo& checkedField(const ScriptLine& p, Command& c, const std::string& text) {
  // Fills the command as well as checking it. The class and member must be stored before the
  // checks, since fieldName builds the messages from them, and asked keeps the text as written so
  // that get can print it back.
  FieldPath path = p.fieldPath(text);
  c.className = std::move(path.className);
  c.member = std::move(path.field);
  c.index = path.index;
  c.part = path.part;
  c.asked = text;
  const engine::FieldInfo* field = p.type(c.className).field(c.member);
  if (!field) p.fail(c.className + " has no field \"" + c.member + "\"");
  if (field->isList() && !c.index)
    p.fail(fieldName(c) + " is a list: name an entry, as " + fieldName(c) + "[0]");
  if (!field->isList() && c.index) p.fail(fieldName(c) + " is not a list");
  if (!mayHave(*field, c.part)) p.fail("\"" + text + "\": " + fieldName(c) + " " + missingPart(c.part));
  return *field;
}

// The field (or the list entry) the line names, on the behaviour it runs against.
engine::FieldAccess fieldOn(engine::Behaviour& target, const Command& c) {
  // Dereferenced unchecked, relying on checkedField having found the member while parsing.
  const engine::FieldInfo& field = *engine::TypeRegistry::instance().of(target).field(c.member);
  if (!c.index) return field.access(target);
  std::vector<engine::FieldAccess> entries = field.entries(target);
  // The length of a list is known only now: with 3 entries, [2] is the last one and [3] throws.
  if (*c.index >= entries.size()) {
    throw ScriptError(c.line, fieldName(c) + " has " + std::to_string(entries.size()) + " entries, no [" +
                                  std::to_string(*c.index) + "]");
  }
  return entries[*c.index];
}

// Parsing can tell that a field may refer to an object, but only the live field shows whether it
// does, so an empty reference is an error at run time.
engine::GameObject& objectIn(const engine::FieldAccess& field, const Command& c) {
  engine::GameObject* object = objectOf(field);
  if (!object) throw ScriptError(c.line, fieldName(c) + " holds no object");
  return *object;
}

// Decides by the field's kind which value types runSet may meet; its std::get calls throw on any
// other. An int fits a float field, being widened later, but a float does not fit an int field.
// For an object or a component, a bool means switching the object on or off. Setting .x never
// comes here, as parseSet returns first.
void checkSettable(const ScriptLine& p, const Command& c, engine::FieldKind kind) {
  const engine::Value& v = c.value->value;
  const bool isNumber = std::holds_alternative<int>(v) || std::holds_alternative<float>(v);
  const bool isBool = std::holds_alternative<bool>(v);
  bool fits = false;
  switch (kind) {
    case engine::FieldKind::Int:
      fits = std::holds_alternative<int>(v);
      break;
    case engine::FieldKind::Float:
      fits = isNumber;
      break;
    case engine::FieldKind::Bool:
      fits = isBool;
      break;
    case engine::FieldKind::Text:
      fits = c.value->isText();
      break;
    case engine::FieldKind::Object:
      fits = isBool;
      break;
    case engine::FieldKind::Component:
      fits = isNumber || isBool;
      break;  // a slider's value; a widget's object
    case engine::FieldKind::Vector:
      // No value fits a whole vector, which is why the Vec3 branch in runSet has nothing to do.
      fits = false;
      break;
  }
  if (!fits) p.fail("the value does not fit field " + fieldName(c));
}

void parseSet(const ScriptLine& p, Command& c) {
  p.expectCount(3, 3, "set CLASS.FIELD VALUE, set CLASS.FIELD[I] VALUE or set CLASS.FIELD.x VALUE");
  const engine::FieldInfo& field = checkedField(p, c, p.word(1));
  if (field.readOnly) p.fail(fieldName(c) + " is read-only: the behaviour's own state");
  if (c.part != FieldPart::Value && c.part != FieldPart::X) p.fail("set changes a field or its .x only");
  c.value = p.value(2);
  // A position is judged by its own rule, not by the field's kind: any number will do, so an int
  // is accepted and widened by asFloat.
  if (c.part == FieldPart::X) {
    if (c.value->isText() || std::holds_alternative<bool>(c.value->value)) p.fail("a position is a number");
    return;
  }
  checkSettable(p, c, field.kind);
}

bool runSet(ScenarioRunner& r, const Command& c) {
  engine::Behaviour& target = r.behaviour(c);
  const engine::FieldAccess field = fieldOn(target, c);
  const engine::Value& v = c.value->value;
  if (c.part == FieldPart::X) {
    engine::Transform& t = objectIn(field, c).transform();
    // Works on the local position and keeps y and z. Unlike placeAt, it leaves the physics bodies'
    // pending forces and velocities alone.
    engine::Vec3 p = t.localPosition();
    p.x = asFloat(v);
    t.setLocalPosition(p);
    return true;
  }
  // The plain alternatives point at the live field, so writing through them changes the behaviour
  // itself. For references the value acts on the object referred to; the reference is not
  // reassigned.
  std::visit(Overloaded{
                 [&](int* f) { *f = std::get<int>(v); },
                 [&](float* f) { *f = asFloat(v); },
                 [&](bool* f) { *f = std::get<bool>(v); },
                 [&](std::string* f) { *f = std::get<std::string>(v); },
                 [&](engine::Vec3*) {},
                 [&](engine::GameObject**) { objectIn(field, c).setActive(std::get<bool>(v)); },
                 [&](engine::Component* f) {
                   // The kind was checked while parsing, but whether the reference is filled shows
                   // only here.
                   if (!f) throw ScriptError(c.line, fieldName(c) + " holds nothing");
                   // The bool has to be taken first: asFloat in the slider branch would throw on
                   // it.
                   if (auto* b = std::get_if<bool>(&v)) {
                     f->gameObject().setActive(*b);
                   } else if (auto* slider = dynamic_cast<engine::Slider*>(f)) {
                     // The value-changed event runs its listeners' handlers.
                     for (const engine::BoundCall& listener : slider->onValueChanged)
                       requireStarted(listener.target(), c);
                     // Reached only when no listener was refused, so a command that fails on a
                     // listener leaves the slider at its old value.
                     slider->setValue(asFloat(v));
                   } else {
                     // Parsing sees only that the field holds some component and lets a number
                     // through; its actual type is known first from the cast above.
                     throw ScriptError(c.line, fieldName(c) + " is not a slider");
                   }
                 },
             },
             field);
  return true;
}

constexpr std::string_view kTimeScale = "timeScale";

constexpr std::string_view kBone = ".bone.";

// CLASS.bone.NAME: the class must exist and the name must be a bone's.
bool parseBone(const ScriptLine& p, Command& c, const std::string& text) {
  const auto at = text.find(kBone);
  if (at == std::string::npos || at == 0) return false;
  c.className = text.substr(0, at);
  c.name = text.substr(at + kBone.size());
  c.asked = text;
  p.type(c.className);
  if (!engine::boneFromName(c.name)) p.fail("unknown bone \"" + c.name + "\" (one of " + boneNames() + ")");
  return true;
}

bool runBone(ScenarioRunner& r, const Command& c) {
  const engine::GameObject& object = r.behaviourToRead(c).gameObject();
  const std::optional<engine::Vec3> at = bonePoint(object, *engine::boneFromName(c.name));
  if (!at) throw ScriptError(c.line, c.className + "'s object carries no character with a bone " + c.name);
  engine::trace("get", c.asked + " = " + listed({at->x, at->y, at->z}));
  return true;
}

void parseGet(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2,
                "get CLASS.FIELD, get CLASS.FIELD[I], get CLASS.FIELD.x|color|active|picture, get "
                "CLASS.bone.NAME or get timeScale");
  if (!p.tokens[1].quoted && p.word(1) == kTimeScale) {
    c.asked = kTimeScale;  // no class: the engine's own
    return;
  }
  if (parseBone(p, c, p.word(1))) return;
  checkedField(p, c, p.word(1));
}

bool runGet(ScenarioRunner& r, const Command& c) {
  if (c.className.empty()) {
    engine::trace("get", c.asked + " = " + engine::toText(engine::Time::timeScale()));
    return true;
  }
  if (!c.name.empty()) return runBone(r, c);
  const std::optional<std::string> value = printPart(fieldOn(r.behaviourToRead(c), c), c.part);
  if (!value) throw ScriptError(c.line, fieldName(c) + " " + missingPart(c.part));
  engine::trace("get", c.asked + " = " + *value);
  return true;
}

// Placing objects.

void parseMove(const ScriptLine& p, Command& c) {
  p.expectCount(5, 5, "move CLASS X Y Z or move CLASS.FIELD X Y Z");
  // The dot tells the two forms apart. Without one, c.member stays empty, and runMove takes that
  // to mean the behaviour's own object.
  if (p.word(1).find('.') == std::string::npos) {
    c.className = p.word(1);
    p.type(c.className);
  } else {
    const engine::FieldInfo& field = checkedField(p, c, p.word(1));
    if (c.part != FieldPart::Value) p.fail("move places the object of CLASS or of CLASS.FIELD");
    if (!engine::isReference(field.kind)) p.fail(fieldName(c) + " holds no object");
  }
  c.position = {p.coordinate(2), p.coordinate(3), p.coordinate(4)};
}

// The bodies on the object and under it start again from where it now is, at rest: the world
// takes their poses afresh, and a dynamic body passing through kinematic drops its motion.
void placeAt(engine::GameObject& object, engine::Vec3 position) {
  object.transform().setPosition(position);
  engine::PhysicsWorld* world = object.scene().physics();
  for (engine::RigidBody* body : object.getComponentsInChildren<engine::RigidBody>(true)) {
    // These are cleared for bodies the world does not hold too, before the test that skips them,
    // so nothing queued before the move survives in the body's own members.
    body->pendingForce = {};
    body->pendingVelocityChange = {};
    body->cachedVelocity = {};
    if (!world || !body->backendHandle) continue;
    // A kinematic body only needs its change announced. A dynamic one is switched to kinematic and
    // back, in that order, so that it ends up dynamic again.
    if (body->isKinematic()) {
      world->bodyChanged(*body);
    } else {
      body->setKinematic(true);
      body->setKinematic(false);
    }
  }
}

bool runMove(ScenarioRunner& r, const Command& c) {
  engine::Behaviour& target = r.behaviour(c);
  placeAt(c.member.empty() ? target.gameObject() : objectIn(fieldOn(target, c), c), c.position);
  return true;
}

// Animation.

void parsePlay(const ScriptLine& p, Command& c) {
  p.expectCount(3, 3, "play CLASS STATE");
  c.className = p.word(1);
  p.type(c.className);
  c.name = p.word(2);
}

bool runPlay(ScenarioRunner& r, const Command& c) {
  engine::Behaviour& target = r.behaviour(c);
  // The animator belongs to the object, not to the class, so parsePlay can check only the class;
  // the controller and its state are looked up here.
  auto* animator = target.gameObject().getComponent<engine::Animator>();
  if (!animator || !animator->controller()) {
    throw ScriptError(c.line, "the object of " + c.className + " has no animation controller");
  }
  // Checked before playing, so a misspelt state fails the line by name.
  if (!animator->controller()->state(c.name)) {
    throw ScriptError(c.line,
                      "controller " + animator->controller()->name + " has no state \"" + c.name + "\"");
  }
  animator->play(c.name, 0.0f);
  return true;
}

// The progress store: `pref set` carries a value, `pref get` none.

void parsePref(const ScriptLine& p, Command& c) {
  // The number of words allowed depends on the second one, so its presence must be sure before it
  // is read and the exact count checked.
  if (p.tokens.size() < 2) p.fail("usage: pref set KEY int|float|text VALUE, or pref get KEY int|float");
  const bool isSet = p.word(1) == "set";
  if (!isSet && p.word(1) != "get") p.fail("pref takes set or get, not \"" + p.word(1) + "\"");
  if (isSet) {
    p.expectCount(5, 5, "pref set KEY int|float|text VALUE");
  } else {
    p.expectCount(4, 4, "pref get KEY int|float");
  }
  c.name = p.word(2);
  static constexpr std::pair<std::string_view, PrefType> kTypes[] = {
      {"int", PrefType::Int}, {"float", PrefType::Float}, {"text", PrefType::Text}};
  const auto* t =
      std::find_if(std::begin(kTypes), std::end(kTypes), [&](const auto& e) { return e.first == p.word(3); });
  // Text can be written but not read back: "pref get KEY text" gets the same message as a type
  // that does not exist.
  if (t == std::end(kTypes) || (!isSet && t->second == PrefType::Text))
    p.fail("unknown store type \"" + p.word(3) + "\"");
  c.prefType = t->second;
  if (!isSet) return;
  c.value = p.value(4);
  const engine::Value& v = c.value->value;
  // The rule is the one for fields: an int may go into a float entry and is widened by asFloat in
  // runPref, but a float is refused for an int entry.
  const bool fits = (c.prefType == PrefType::Int && std::holds_alternative<int>(v)) ||
                    (c.prefType == PrefType::Float &&
                     (std::holds_alternative<int>(v) || std::holds_alternative<float>(v))) ||
                    (c.prefType == PrefType::Text && c.value->isText());
  if (!fits) p.fail("the value does not fit the store type " + p.word(3));
}

bool runPref(ScenarioRunner& r, const Command& c) {
  platform::PrefsStore& store = r.session().store();
  if (!c.value) {
    // parsePref refuses text for get, so whatever is not Int here is Float.
    const std::string value = c.prefType == PrefType::Int ? engine::toText(store.getInt(c.name))
                                                          : engine::toText(store.getFloat(c.name));
    engine::trace("get", c.name + " = " + value);
    return true;
  }
  const engine::Value& v = c.value->value;
  switch (c.prefType) {
    case PrefType::Int:
      store.setInt(c.name, std::get<int>(v));
      break;
    case PrefType::Float:
      store.setFloat(c.name, asFloat(v));
      break;
    case PrefType::Text:
      store.setText(c.name, std::get<std::string>(v));
      break;
  }
  return true;
}

// `state` prints GameConstants; `state set MEMBER VALUE` writes one member.

void parseState(const ScriptLine& p, Command& c) {
  // The bare word leaves c.value empty, and runState then prints instead of writing.
  if (p.tokens.size() == 1) return;
  if (p.word(1) != "set") p.fail("state takes nothing or set, not \"" + p.word(1) + "\"");
  p.expectCount(4, 4, "state, or state set MEMBER VALUE");
  c.member = p.word(2);
  const StateMember* member = stateMember(c.member);
  if (!member) p.fail("GameConstants has no member \"" + c.member + "\"");
  c.value = p.value(3);
  // A slot points to a bool or an int, and the value must have exactly that type because runState
  // converts nothing: the number 1 is refused for a bool member.
  const bool fits = std::holds_alternative<bool*>(member->slot) ? std::holds_alternative<bool>(c.value->value)
                                                                : std::holds_alternative<int>(c.value->value);
  if (!fits) p.fail("the value does not fit GameConstants." + c.member);
}

bool runState(ScenarioRunner&, const Command& c) {
  if (c.value) {
    // The member is looked up again by name and used unchecked, which holds because parseState
    // refused unknown names.
    std::visit(Overloaded{[&](bool* m) { *m = std::get<bool>(c.value->value); },
                          [&](int* m) { *m = std::get<int>(c.value->value); }},
               stateMember(c.member)->slot);
    return true;
  }
  for (const auto& [member, value] : GameConstants::Members()) {
    engine::trace("state", std::string(member) + " = " + value);
  }
  return true;
}

// The simulated advert network.

void parseAds(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2, "ads " + platform::adFillChoices());
  c.name = p.word(1);
  if (!platform::adFillNamed(c.name)) p.fail("unknown ads mode \"" + c.name + "\"");
}

bool runAds(ScenarioRunner& r, const Command& c) {
  // Dereferenced without a test, since parseAds let through only names that adFillNamed knows.
  r.ads().setFill(*platform::adFillNamed(c.name));
  return true;
}

// Contacts and triggers, with a stand-in for the other party.

void parseTouch(const ScriptLine& p, Command& c) {
  p.expectCount(3, 4, "contact|trigger-enter|trigger-exit CLASS TAG [NAME]");
  c.className = p.word(1);
  p.type(c.className);
  c.name = p.word(2);
  c.extra = p.tokens.size() == 4 ? p.word(3) : p.word(2);
}

using TouchHandler = void (engine::Behaviour::*)(const engine::Collision&);

bool touch(ScenarioRunner& r, const Command& c, TouchHandler handler) {
  engine::Behaviour& target = r.behaviour(c);
  engine::GameObject& object = target.gameObject();
  // Every behaviour of the object gets the handler; none may meet the references start sets.
  for (const auto& component : object.components()) {
    auto* b = dynamic_cast<const engine::Behaviour*>(component.get());
    if (b && b->isActiveAndEnabled()) requireStarted(*b, c);
  }
  engine::Scene& scene = *r.session().engine().scene();
  // The stand-in leaves with the next frame's end.
  engine::GameObject& standIn = scene.createObject(c.extra);
  standIn.setTag(c.name);
  const engine::Collision collision{&standIn};
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    auto* b = object.components()[i]->asBehaviour();
    if (b && b->isActiveAndEnabled()) (b->*handler)(collision);
  }
  scene.destroy(standIn);
  return true;
}

// Input.

void parseKey(const ScriptLine& p, Command&) {
  p.expectCount(2, 2, "key back");
  if (p.word(1) != "back") p.fail("unknown key \"" + p.word(1) + "\" (only back)");
}

void parseButton(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2, "button NAME");
  c.name = p.word(1);
}

// Pictures.

void parseScreenshot(const ScriptLine& p, Command& c) {
  p.expectCount(2, 2, "screenshot PATH");
  c.name = p.word(1);
  // For "out/shot.png" this is "out"; for a bare "shot.png" it is empty, and the folder check
  // below is skipped.
  const std::filesystem::path folder = std::filesystem::path(c.name).parent_path();
  // A name the system refuses outright (too long, a loop of links) is this line's fault.
  auto isFolder = [&](const std::filesystem::path& path) {
    std::error_code error;
    // With an error code the query does not throw. A path that does not exist is the usual case
    // for a new picture, so it counts as "not a folder" and not as a failure.
    const bool folderThere = std::filesystem::is_directory(path, error);
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
      p.fail("cannot use \"" + path.string() + "\" for the screenshot: " + error.message());
    return folderThere;
  };
  // The order matters little to the result, but an empty name is settled before the file system is
  // asked. An existing folder cannot serve as the file.
  if (c.name.empty() || isFolder(c.name)) p.fail("screenshot needs a file name");
  if (!folder.empty() && !isFolder(folder))
    p.fail("no folder \"" + folder.string() + "\" for the screenshot");
}

bool runScreenshot(ScenarioRunner& r, const Command& c) {
  r.screenshot(c, c.name);
  return true;
}

bool runLayout(ScenarioRunner& r, const Command& c) {
  r.layout(c);
  return true;
}

// A command of one word: its usage is itself.
void parseBare(const ScriptLine& p, Command&) { p.expectCount(1, 1, p.word(0)); }

const CommandEntry kCommands[] = {
    {"boot", parseBare, runBoot},
    {"load", parseLoad, runLoad},
    {"run", parseRun, runSeconds},
    {"frames", parseFrames, [](ScenarioRunner& r, const Command& c) { return r.advance(c.frames); }},
    {"call", parseCall, runCall},
    {"press", [](const ScriptLine& p, Command& c) { parsePointer(p, c, "press CLASS", "OnPointerDown"); },
     runCall},
    {"release", [](const ScriptLine& p, Command& c) { parsePointer(p, c, "release CLASS", "OnPointerUp"); },
     runCall},
    {"set", parseSet, runSet},
    {"get", parseGet, runGet},
    {"move", parseMove, runMove},
    {"play", parsePlay, runPlay},
    {"pref", parsePref, runPref},
    {"state", parseState, runState},
    {"ads", parseAds, runAds},
    {"contact", parseTouch,
     [](ScenarioRunner& r, const Command& c) { return touch(r, c, &engine::Behaviour::onCollisionEnter); }},
    {"trigger-enter", parseTouch,
     [](ScenarioRunner& r, const Command& c) { return touch(r, c, &engine::Behaviour::onTriggerEnter); }},
    {"trigger-exit", parseTouch,
     [](ScenarioRunner& r, const Command& c) { return touch(r, c, &engine::Behaviour::onTriggerExit); }},
    {"key", parseKey,
     [](ScenarioRunner&, const Command&) {
       engine::Input::queueBackKey();
       return true;
     }},
    {"button", parseButton,
     [](ScenarioRunner&, const Command& c) {
       engine::Input::queueButton(c.name);
       return true;
     }},
    {"screenshot", parseScreenshot, runScreenshot},
    {"layout", parseBare, runLayout},
    {"quit", parseBare, [](ScenarioRunner&, const Command&) { return false; }},
};

}  // namespace

// The table has static storage, so the span and pointers to its rows stay valid after the call.
std::span<const CommandEntry> scriptCommands() { return kCommands; }

ScenarioRunner::ScenarioRunner(GameSession& session, platform::SimulatedAdNetwork& ads)
    : session_(session), ads_(ads) {}

// Defaulted here, where ScriptCamera is a complete type, as destroying the owned camera requires.
ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::run(const Script& script) {
  for (const Command& command : script.commands) {
    if (!runLine(command)) return;
  }
}

// A scene the line loads (at once, or in the frames it runs) that cannot be built with the game
// as the script has set it (a character number without a character) is that line's fault; the
// scene that was current stays.
bool ScenarioRunner::runLine(const Command& command) {
  try {
    if (!command.entry->run(*this, command)) return false;
    session_.engine().settle();  // a scene a command loaded is current for the next command
  } catch (const engine::SceneError& e) {
    throw ScriptError(command.line, e.what());
  }
  return true;
}

// The quit request is read after each frame, so the frame that raises it is still played in full
// and the remaining ones are dropped. Zero frames play nothing and return true.
bool ScenarioRunner::advance(long frames) {
  for (long i = 0; i < frames; ++i) {
    session_.frame();
    if (platform::device().quitRequested()) return false;
  }
  return true;
}

void ScenarioRunner::screenshot(const Command& command, const std::filesystem::path& file) {
  // The camera is made for the first picture and kept for later ones, so a script without
  // screenshots needs no display. If making it throws, camera_ stays empty.
  if (!camera_) {
    try {
      camera_ = std::make_unique<ScriptCamera>(ads_);
    } catch (const std::exception& e) {
      throw ScriptError(
          command.line,
          std::string("screenshot needs a display with OpenGL ES 3 (under xvfb-run, for one): ") + e.what());
    }
  }
  try {
    // Failures while taking the picture are rethrown as ScriptError to give them the command's
    // line.
    camera_->shoot(session_.engine().scene(), file);
  } catch (const std::exception& e) {
    throw ScriptError(command.line, e.what());
  }
}

void ScenarioRunner::layout(const Command& command) {
  engine::Scene& scene = current(command);
  if (!font_) {
    try {
      font_ = std::make_unique<platform::sdl::TextRenderer>();
      displayFont_ = std::make_unique<platform::sdl::TextRenderer>(platform::sdl::TextRenderer::kDisplayFont);
    } catch (const std::exception& e) {
      font_.reset();
      throw ScriptError(command.line, std::string("layout needs the game's fonts: ") + e.what());
    }
  }
  const auto banner = platform::sdl::AdOverlay(ads_).banner();
  engine::setBannerArea(banner);
  const float textScale = platform::presentationSettings().textScale();
  for (const platform::sdl::LaidOutWidget& widget :
       platform::sdl::layoutOf(scene, {*font_, *displayFont_}, textScale))
    engine::trace("layout", platform::sdl::describe(widget));
  if (banner) engine::trace("layout", platform::sdl::describeBanner(*banner));
}

// Finds the behaviour for the commands that act on the scene, such as call, set, move and play.
// The reference is fetched anew for each command, since an earlier one may have changed the scene.
engine::Behaviour& ScenarioRunner::behaviour(const Command& command) const {
  engine::Scene& scene = current(command);
  if (engine::Behaviour* found = findBehaviour(scene, command.className)) return *found;
  throw ScriptError(command.line,
                    "no " + command.className + " on an active object of scene " + scene.name());
}

// Serves get, with a search of its own; the failure message accordingly does not speak of an
// active object.
engine::Behaviour& ScenarioRunner::behaviourToRead(const Command& command) const {
  engine::Scene& scene = current(command);
  if (engine::Behaviour* found = findBehaviourToRead(scene, command.className)) return *found;
  throw ScriptError(command.line, "no " + command.className + " in scene " + scene.name());
}

// Both lookups above pass through here first. That is why runCall and touch, which fetch their
// behaviour before anything else, can dereference the session's scene without a test of their own.
engine::Scene& ScenarioRunner::current(const Command& command) const {
  engine::Scene* scene = session_.engine().scene();
  if (!scene) throw ScriptError(command.line, "no scene is loaded (boot or load first)");
  return *scene;
}

}  // namespace app
