#pragma once
// A scenario script, parsed and checked whole before any line runs. The commands themselves, how
// a line of each is read and what it does, are one table with the runner (ScenarioRunner.cpp).

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ScriptTokens.h"
#include "engine/Reflection.h"

namespace app {

class ScenarioRunner;
struct Command;
struct ScriptLine;

// One command of the runner. `parse` reads a line's words into the command and checks all that
// can be checked before the script runs (it throws ScriptError); `run` does the line in its turn
// and returns false to end the script.
struct CommandEntry {
  std::string_view name;
  void (*parse)(const ScriptLine& line, Command& command);
  bool (*run)(ScenarioRunner& runner, const Command& command);
};

// Every command the runner knows, one entry each.
std::span<const CommandEntry> scriptCommands();

enum class PrefType { Int, Float, Text };

// What of a field a line reads or writes: its value, or a property of the object or widget it
// holds (CLASS.FIELD.x, .color, .active, .picture).
enum class FieldPart { Value, X, Color, Active, Picture };

// CLASS.FIELD, CLASS.FIELD[I], either followed by .PART.
struct FieldPath {
  std::string className;
  std::string field;
  std::optional<std::size_t> index;
  FieldPart part = FieldPart::Value;
};

// A VALUE of a script line.
struct ScriptValue {
  engine::Value value;
  bool isText() const { return std::holds_alternative<std::string>(value); }
};

// A checked line: its command and what that command's parse read from it.
struct Command {
  const CommandEntry* entry = nullptr;
  int line = 0;
  std::string text;       // the line as written, which a replay file keeps
  std::string className;  // CLASS
  std::string member;     // OPERATION, FIELD or GameConstants member
  std::string name;       // scene, state, store key, tag, button, ads mode, screenshot file
  std::string extra;      // the stand-in's name of a contact or trigger
  std::string asked;      // the field as the line names it, which `get` prints
  std::optional<ScriptValue> value;
  std::optional<std::size_t> index;  // CLASS.FIELD[I]
  FieldPart part = FieldPart::Value;
  engine::Vec3 position;  // move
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

// The words of one line, with the checks the commands' parsers share; failures name the line.
struct ScriptLine {
  int line;
  const std::vector<Token>& tokens;
  const ScriptContext& context;

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line, message); }
  void expectCount(std::size_t min, std::size_t max, std::string_view usage) const;
  const std::string& word(std::size_t i) const { return tokens[i].text; }

  // An int where the text is one, else a finite float; nothing for anything else.
  static std::optional<engine::Value> number(const std::string& s);
  ScriptValue value(std::size_t i) const;
  double seconds(std::size_t i) const;
  const engine::TypeInfo& type(const std::string& className) const;
  // CLASS.MEMBER.
  std::pair<std::string, std::string> classDotMember(const std::string& text) const;
  // CLASS.FIELD[I].PART, the index and the part optional; only the form is checked here.
  FieldPath fieldPath(const std::string& text) const;
  // A number, int or float, as a coordinate of a position.
  float coordinate(std::size_t i) const;
};

Script parseScript(const std::string& text, const ScriptContext& context);

}  // namespace app
