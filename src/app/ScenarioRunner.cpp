#include "app/ScenarioRunner.h"

#include <cmath>

#include "app/SceneQuery.h"
#include "engine/Animation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Widget.h"
#include "platform/AdFill.h"
#include "platform/Device.h"
#include "state/GameConstants.h"

namespace app {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

float asFloat(const engine::Value& v) {
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  return std::get<float>(v);
}

const char* activity(const engine::GameObject* object) {
  if (!object) return "null";
  return object->activeInHierarchy() ? "active" : "inactive";
}

std::string printComponent(engine::Component* component) {
  if (!component) return "null";
  if (auto* text = dynamic_cast<engine::Text*>(component)) return text->text;
  if (auto* slider = dynamic_cast<engine::Slider*>(component)) return engine::toText(slider->value());
  if (auto* image = dynamic_cast<engine::Image*>(component)) return engine::toText(image->fillAmount);
  return activity(&component->gameObject());
}

std::string print(const engine::FieldAccess& field) {
  return std::visit(Overloaded{
                        [](int* v) { return engine::toText(*v); },
                        [](float* v) { return engine::toText(*v); },
                        [](bool* v) { return engine::toText(*v); },
                        [](std::string* v) { return *v; },
                        [](engine::Vec3* v) {
                          return std::string("(")
                              .append(engine::toText(v->x))
                              .append(", ")
                              .append(engine::toText(v->y))
                              .append(", ")
                              .append(engine::toText(v->z))
                              .append(")");
                        },
                        [](engine::GameObject** v) { return std::string(activity(*v)); },
                        [](engine::Component* v) { return printComponent(v); },
                    },
                    field);
}

// An object named by a script argument: an active one first, else any of that name.
engine::GameObject* objectNamed(engine::Scene& scene, const std::string& name) {
  if (auto* active = scene.find(name)) return active;
  for (auto* object : scene.allObjects()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

}  // namespace

void ScenarioRunner::run(const Script& script) {
  for (const Command& command : script.commands) {
    if (!execute(command)) return;
    session_.engine().settle();  // a scene a command loaded is current for the next command
  }
}

bool ScenarioRunner::advance(long frames) {
  for (long i = 0; i < frames; ++i) {
    session_.frame();
    if (platform::device().quitRequested()) return false;
  }
  return true;
}

engine::Behaviour& ScenarioRunner::behaviour(const Command& command) const {
  engine::Scene* scene = session_.engine().scene();
  if (!scene) throw ScriptError(command.line, "no scene is loaded (boot or load first)");
  if (engine::Behaviour* found = findBehaviour(*scene, command.className)) return *found;
  throw ScriptError(command.line,
                    "no " + command.className + " on an active object of scene " + scene->name());
}

bool ScenarioRunner::execute(const Command& c) {
  switch (c.kind) {
    case CommandKind::Boot:
      session_.boot();
      return true;
    case CommandKind::Load:
      session_.engine().scenes().loadScene(c.name);
      return true;
    case CommandKind::Run: {
      // Whole frames until the time has passed; a hair of slack so "run 1" is 60 frames.
      const auto frames = static_cast<long>(std::ceil(c.seconds / GameSession::kFrameSeconds - 1e-6));
      return advance(frames);
    }
    case CommandKind::Frames:
      return advance(c.frames);
    case CommandKind::Call:
    case CommandKind::Press:
    case CommandKind::Release:
      call(c);
      return true;
    case CommandKind::Set:
      set(c);
      return true;
    case CommandKind::SetX:
      setX(c);
      return true;
    case CommandKind::Get:
      get(c);
      return true;
    case CommandKind::Play:
      play(c);
      return true;
    case CommandKind::PrefSet:
    case CommandKind::PrefGet:
      pref(c);
      return true;
    case CommandKind::State:
      for (const auto& [member, value] : GameConstants::Members()) {
        engine::trace("state", std::string(member) + " = " + value);
      }
      return true;
    case CommandKind::Ads: {
      static const std::pair<const char*, platform::AdFill> modes[] = {
          {"fill", platform::AdFill::Fill},
          {"nofill", platform::AdFill::NoFill},
          {"playfail", platform::AdFill::PlayFail},
          {"silent", platform::AdFill::Silent}};
      for (const auto& [name, mode] : modes) {
        if (c.name == name) platform::adFill() = mode;
      }
      return true;
    }
    case CommandKind::Contact:
    case CommandKind::TriggerEnter:
    case CommandKind::TriggerExit:
      touch(c);
      return true;
    case CommandKind::KeyBack:
      engine::Input::queueBackKey();
      return true;
    case CommandKind::Button:
      engine::Input::queueButton(c.name);
      return true;
    case CommandKind::Quit:
      return false;
  }
  return true;
}

void ScenarioRunner::call(const Command& c) {
  engine::Behaviour& target = behaviour(c);
  const engine::OperationInfo& op = *engine::TypeRegistry::instance().of(target).operation(c.member);
  engine::Value argument;
  if (c.value) argument = c.value->value;
  if (op.arg == engine::ArgKind::Object) {
    const auto& name = std::get<std::string>(argument);
    engine::GameObject* object = objectNamed(*session_.engine().scene(), name);
    if (!object) throw ScriptError(c.line, "no object named \"" + name + "\" in the scene");
    argument = object;
  }
  op.invoke(target, *engine::coerce(argument, op.arg));
}

void ScenarioRunner::set(const Command& c) {
  engine::Behaviour& target = behaviour(c);
  const engine::Value& v = c.value->value;
  engine::FieldAccess field = engine::TypeRegistry::instance().of(target).field(c.member)->access(target);
  std::visit(Overloaded{
                 [&](int* f) { *f = std::get<int>(v); },
                 [&](float* f) { *f = asFloat(v); },
                 [&](bool* f) { *f = std::get<bool>(v); },
                 [&](std::string* f) { *f = std::get<std::string>(v); },
                 [&](engine::Vec3*) {},
                 [&](engine::GameObject** f) {
                   if (!*f) throw ScriptError(c.line, c.className + "." + c.member + " holds no object");
                   (*f)->setActive(std::get<bool>(v));
                 },
                 [&](engine::Component* f) {
                   if (!f) throw ScriptError(c.line, c.className + "." + c.member + " holds nothing");
                   if (auto* b = std::get_if<bool>(&v)) {
                     f->gameObject().setActive(*b);
                   } else if (auto* slider = dynamic_cast<engine::Slider*>(f)) {
                     slider->setValue(asFloat(v));
                   } else {
                     throw ScriptError(c.line, c.className + "." + c.member + " is not a slider");
                   }
                 },
             },
             field);
}

void ScenarioRunner::setX(const Command& c) {
  engine::Behaviour& target = behaviour(c);
  engine::FieldAccess field = engine::TypeRegistry::instance().of(target).field(c.member)->access(target);
  engine::GameObject* object = nullptr;
  if (auto* o = std::get_if<engine::GameObject**>(&field)) object = **o;
  if (auto* comp = std::get_if<engine::Component*>(&field); comp && *comp) object = &(*comp)->gameObject();
  if (!object) throw ScriptError(c.line, c.className + "." + c.member + " holds no object");
  engine::Vec3 p = object->transform().localPosition();
  p.x = asFloat(c.value->value);
  object->transform().setLocalPosition(p);
}

void ScenarioRunner::get(const Command& c) {
  engine::Behaviour& target = behaviour(c);
  engine::FieldAccess field = engine::TypeRegistry::instance().of(target).field(c.member)->access(target);
  engine::trace("get", c.className + "." + c.member + " = " + print(field));
}

void ScenarioRunner::play(const Command& c) {
  engine::Behaviour& target = behaviour(c);
  auto* animator = target.gameObject().getComponent<engine::Animator>();
  if (!animator || !animator->controller()) {
    throw ScriptError(c.line, "the object of " + c.className + " has no animation controller");
  }
  if (!animator->controller()->state(c.name)) {
    throw ScriptError(c.line,
                      "controller " + animator->controller()->name + " has no state \"" + c.name + "\"");
  }
  animator->play(c.name, 0.0f);
}

void ScenarioRunner::pref(const Command& c) {
  platform::PrefsStore& store = session_.store();
  if (c.kind == CommandKind::PrefGet) {
    const std::string value = c.prefType == PrefType::Int ? engine::toText(store.getInt(c.name))
                                                          : engine::toText(store.getFloat(c.name));
    engine::trace("get", c.name + " = " + value);
    return;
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
}

void ScenarioRunner::touch(const Command& c) {
  engine::Behaviour& target = behaviour(c);
  engine::Scene& scene = *session_.engine().scene();
  // A stand-in for the other party; it leaves with the next frame's end.
  engine::GameObject& standIn = scene.createObject(c.extra);
  standIn.setTag(c.name);
  const engine::Collision collision{&standIn};
  engine::GameObject& object = target.gameObject();
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    auto* b = dynamic_cast<engine::Behaviour*>(object.components()[i].get());
    if (!b || !b->isActiveAndEnabled()) continue;
    switch (c.kind) {
      case CommandKind::Contact:
        b->onCollisionEnter(collision);
        break;
      case CommandKind::TriggerEnter:
        b->onTriggerEnter(collision);
        break;
      default:
        b->onTriggerExit(collision);
        break;
    }
  }
  scene.destroy(standIn);
}

}  // namespace app
