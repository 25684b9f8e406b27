#include "app/ReplayInputs.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

#include "app/GameSession.h"
#include "app/ScenarioRunner.h"
#include "app/SceneQuery.h"
#include "app/Script.h"
#include "app/ScriptTokens.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/CanvasInput.h"

namespace app {
namespace {

// An input's words: its kind, and the rest of the line as written.
struct Words {
  std::string_view all;
  std::string_view kind;
  std::string_view rest;
  std::vector<Token> tokens;  // after the kind
};

Words split(std::string_view words) {
  const std::size_t space = words.find(' ');
  Words w{words, words.substr(0, space), space == std::string_view::npos ? "" : words.substr(space + 1), {}};
  w.tokens = tokenize(w.rest);
  return w;
}

// The runner's own check of a line, its message without the runner's line number.
Script scriptOf(const std::string& text, const std::vector<std::string>& sceneNames) {
  try {
    return parseScript(text, ScriptContext{sceneNames});
  } catch (const ScriptError& e) {
    const std::string message = e.what();
    throw std::invalid_argument(message.substr(message.find(": ") + 2));
  }
}

std::vector<std::string> sceneNames(GameSession& session) {
  std::vector<std::string> names;
  for (const auto& entry : session.engine().scenes().sceneList()) names.push_back(entry.name);
  return names;
}

void expectWords(const Words& w, std::size_t count, const char* usage) {
  if (w.tokens.size() != count) throw std::invalid_argument(std::string("usage: input FRAME ") + usage);
}

// The control of that kind and name in the current scene: the first such object in scene order.
template <class Control>
Control& control(GameSession& session, const std::string& name, const char* kind) {
  if (engine::Scene* scene = session.engine().scene()) {
    for (engine::GameObject* object : scene->allObjects()) {
      if (object->name() != name) continue;
      if (auto* found = object->getComponent<Control>()) return *found;
    }
  }
  throw std::runtime_error(std::string("no ") + kind + " \"" + name + "\" in the scene");
}

engine::PointerEvents& pressControl(GameSession& session, const std::string& name) {
  return control<engine::PointerEvents>(session, name, "press control");
}

// Where inputs act.
struct Stage {
  GameSession& session;
  ScenarioRunner& runner;
  platform::sdl::CanvasInput& canvas;
};

struct InputKind {
  std::string_view name;
  void (*check)(const Words& words, const std::vector<std::string>& sceneNames);
  void (*apply)(const Words& words, Stage& stage);
};

// The window's pointer, keys and tilt, checked and played by the canvas itself.
void checkCanvas(const Words& w, const std::vector<std::string>&) {
  const std::string problem = platform::sdl::CanvasInput::check(w.all);
  if (!problem.empty()) throw std::invalid_argument(problem);
}

void playCanvas(const Words& w, Stage& stage) { stage.canvas.play(w.all); }

const InputKind kInputs[] = {
    // The session starts from the first scene, or from one named (the window's --scene).
    {"boot", [](const Words& w, const auto&) { expectWords(w, 0, "boot"); },
     [](const Words&, Stage& s) { s.session.boot(); }},
    {"open",
     [](const Words& w, const std::vector<std::string>& scenes) {
       expectWords(w, 1, "open SCENE");
       if (std::find(scenes.begin(), scenes.end(), w.tokens[0].text) == scenes.end())
         throw std::invalid_argument("unknown scene \"" + w.tokens[0].text + "\"");
     },
     [](const Words& w, Stage& s) { s.session.open(w.tokens[0].text); }},
    // An operation called as the autoplayer calls it, on the first active behaviour of the class;
    // a scene it loads becomes current with the next frame.
    {"call", [](const Words& w, const auto& scenes) { scriptOf("call " + std::string(w.rest), scenes); },
     [](const Words& w, Stage& s) {
       const Script script = scriptOf("call " + std::string(w.rest), {});
       const Command& c = script.commands.front();
       engine::Scene* scene = s.session.engine().scene();
       engine::Behaviour* target = scene ? findBehaviour(*scene, c.className) : nullptr;
       if (!target) throw std::runtime_error("no " + c.className + " on an active object of the scene");
       invoke(*target, c.member, c.value ? c.value->value : engine::Value{});
     }},
    // A press control held and let go, as a finger on it.
    {"press", [](const Words& w, const auto&) { expectWords(w, 1, "press OBJECT"); },
     [](const Words& w, Stage& s) { pressControl(s.session, w.tokens[0].text).press(); }},
    {"release", [](const Words& w, const auto&) { expectWords(w, 1, "release OBJECT"); },
     [](const Words& w, Stage& s) { pressControl(s.session, w.tokens[0].text).release(); }},
    // A button clicked, as a tap on it lets go over it.
    {"click", [](const Words& w, const auto&) { expectWords(w, 1, "click OBJECT"); },
     [](const Words& w, Stage& s) {
       control<engine::Button>(s.session, w.tokens[0].text, "button").click();
     }},
    // A scenario runner's line, run as the runner runs it.
    {"script",
     [](const Words& w, const auto& scenes) {
       if (scriptOf(std::string(w.rest), scenes).commands.size() != 1)
         throw std::invalid_argument("a script input is one of the runner's commands");
     },
     [](const Words& w, Stage& s) {
       try {
         s.runner.run(scriptOf(std::string(w.rest), sceneNames(s.session)));
       } catch (const ScriptError& e) {
         const std::string message = e.what();
         throw std::runtime_error(message.substr(message.find(": ") + 2));
       }
     }},
    // The window's own input, as the player gave it.
    {"pointer", checkCanvas, playCanvas},
    {"advert-tap", checkCanvas, playCanvas},
    {"back", checkCanvas, playCanvas},
    {"steering", checkCanvas, playCanvas},
    {"tilt", checkCanvas, playCanvas},
    {"space", checkCanvas, playCanvas},
    {"finger", checkCanvas, playCanvas},
    // The screen's shape, which the widgets are laid out on: at the start, and as a window turns.
    {"screen",
     [](const Words& w, const auto&) {
       expectWords(w, 2, "screen WIDTH HEIGHT");
       for (const Token& t : w.tokens) {
         int units = 0;
         const auto [end, err] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), units);
         if (err != std::errc() || end != t.text.data() + t.text.size() || units < 1)
           throw std::invalid_argument("\"" + t.text + "\" is not a whole number of screen units");
       }
     },
     [](const Words& w, Stage&) {
       engine::setScreenShape(std::stof(w.tokens[0].text), std::stof(w.tokens[1].text));
     }},
    // The window went to the background, where the game saves at once.
    {"background", [](const Words& w, const auto&) { expectWords(w, 0, "background"); },
     [](const Words&, Stage& s) { s.session.saveOnExit(); }},
};

const InputKind* kindOf(std::string_view name) {
  const auto found = std::find_if(std::begin(kInputs), std::end(kInputs),
                                  [&](const InputKind& kind) { return kind.name == name; });
  return found == std::end(kInputs) ? nullptr : &*found;
}

}  // namespace

std::string screenWords(const engine::ScreenShape& shape) {
  return "screen " + std::to_string(static_cast<int>(shape.width)) + " " +
         std::to_string(static_cast<int>(shape.height));
}

std::string objectWord(std::string_view name) {
  std::string word = "\"";
  for (const char c : name) {
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + '"';
}

void checkReplayInput(std::string_view words, const std::vector<std::string>& sceneNames) {
  const Words w = split(words);
  const InputKind* kind = kindOf(w.kind);
  if (!kind) {
    std::string names;
    for (const InputKind& k : kInputs) names += (names.empty() ? "" : ", ") + std::string(k.name);
    throw std::invalid_argument("unknown input \"" + std::string(w.kind) + "\" (the inputs: " + names + ")");
  }
  kind->check(w, sceneNames);
}

void applyReplayInput(std::string_view words, GameSession& session, ScenarioRunner& runner,
                      platform::sdl::CanvasInput& canvas) {
  const Words w = split(words);
  Stage stage{session, runner, canvas};
  kindOf(w.kind)->apply(w, stage);
}

}  // namespace app
