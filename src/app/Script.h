#pragma once
// A scenario script, parsed and checked whole before any line runs.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Reflection.h"

namespace app {

enum class CommandKind {
  Boot,
  Load,
  Run,
  Frames,
  Call,
  Press,
  Release,
  Set,
  SetX,
  Get,
  Play,
  PrefSet,
  PrefGet,
  State,
  Ads,
  Contact,
  TriggerEnter,
  TriggerExit,
  KeyBack,
  Button,
  Quit
};

enum class PrefType { Int, Float, Text };

// A VALUE of a script line, with its source text for error messages.
struct ScriptValue {
  engine::Value value;
  bool isText() const { return std::holds_alternative<std::string>(value); }
};

struct Command {
  CommandKind kind = CommandKind::Boot;
  int line = 0;
  std::string className;  // CLASS
  std::string member;     // OPERATION or FIELD
  std::string name;       // scene, state, key, tag, button, ads mode
  std::string extra;      // the stand-in's name of a contact or trigger
  std::optional<ScriptValue> value;
  PrefType prefType = PrefType::Int;
  double seconds = 0.0;
  long frames = 0;
};

struct Script {
  std::vector<Command> commands;
};

// "line N: what is wrong", thrown for the first line that cannot run.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// What the parser checks names against: the registered behaviour classes and the scene list.
struct ScriptContext {
  std::vector<std::string> sceneNames;
};

Script parseScript(const std::string& text, const ScriptContext& context);

}  // namespace app
