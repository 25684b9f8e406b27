#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "app/ScriptTokens.h"

namespace app {
namespace {

using Tokens = std::vector<Token>;

struct LineParser {
  int line;
  const Tokens& tokens;
  const ScriptContext& context;

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line, message); }

  void expectCount(std::size_t min, std::size_t max, const char* usage) const {
    if (tokens.size() < min || tokens.size() > max) fail(std::string("usage: ") + usage);
  }

  const std::string& word(std::size_t i) const { return tokens[i].text; }

  static std::optional<engine::Value> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    int i = 0;
    auto [pi, ei] = std::from_chars(s.data(), s.data() + s.size(), i);
    if (ei == std::errc() && pi == s.data() + s.size()) return engine::Value{i};
    float f = 0.0f;
    auto [pf, ef] = std::from_chars(s.data(), s.data() + s.size(), f);
    if (ef == std::errc() && pf == s.data() + s.size() && std::isfinite(f)) return engine::Value{f};
    return std::nullopt;
  }

  ScriptValue value(std::size_t i) const {
    const Token& t = tokens[i];
    if (t.quoted) return {engine::Value{t.text}};
    if (t.text == "true") return {engine::Value{true}};
    if (t.text == "false") return {engine::Value{false}};
    if (auto n = number(t.text)) return {*n};
    fail("\"" + t.text + "\" is not a value (a number, true, false or a text in double quotes)");
  }

  double seconds(std::size_t i) const {
    auto n = number(word(i));
    if (!n) fail("\"" + word(i) + "\" is not a number of seconds");
    const double s =
        std::holds_alternative<int>(*n) ? static_cast<double>(std::get<int>(*n)) : std::get<float>(*n);
    if (s < 0) fail("a time cannot be negative");
    return s;
  }

  const engine::TypeInfo& type(const std::string& className) const {
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find(className);
    if (!info) fail("unknown behaviour class \"" + className + "\"");
    return *info;
  }

  // CLASS.MEMBER, with an optional trailing ".x".
  std::pair<std::string, std::string> classDotMember(const std::string& text, bool* wantsX = nullptr) const {
    std::string rest = text;
    if (wantsX) {
      *wantsX = rest.size() > 2 && rest.compare(rest.size() - 2, 2, ".x") == 0 &&
                std::count(rest.begin(), rest.end(), '.') == 2;
      if (*wantsX) rest.resize(rest.size() - 2);
    }
    const auto dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size() ||
        rest.find('.', dot + 1) != std::string::npos) {
      fail("\"" + text + "\" is not CLASS.NAME");
    }
    return {rest.substr(0, dot), rest.substr(dot + 1)};
  }
};

using Parse = std::function<void(const LineParser&, Command&)>;

void parseCall(const LineParser& p, Command& c) {
  p.expectCount(2, 3, "call CLASS.OPERATION [VALUE]");
  std::tie(c.className, c.member) = p.classDotMember(p.word(1));
  const engine::OperationInfo* op = p.type(c.className).operation(c.member);
  if (!op) p.fail(c.className + " has no operation \"" + c.member + "\"");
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

void parsePointer(const LineParser& p, Command& c, const char* operation) {
  p.expectCount(2, 2, c.kind == CommandKind::Press ? "press CLASS" : "release CLASS");
  c.className = p.word(1);
  c.member = operation;
  if (!p.type(c.className).operation(operation)) p.fail(c.className + " has no pointer handler " + operation);
}

void checkSettable(const LineParser& p, const Command& c, engine::FieldKind kind) {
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
      fits = false;
      break;
  }
  if (!fits) p.fail("the value does not fit field " + c.className + "." + c.member);
}

void parseSet(const LineParser& p, Command& c) {
  p.expectCount(3, 3, "set CLASS.FIELD VALUE or set CLASS.FIELD.x VALUE");
  bool wantsX = false;
  std::tie(c.className, c.member) = p.classDotMember(p.word(1), &wantsX);
  const engine::FieldInfo* field = p.type(c.className).field(c.member);
  if (!field) p.fail(c.className + " has no field \"" + c.member + "\"");
  c.value = p.value(2);
  if (wantsX) {
    c.kind = CommandKind::SetX;
    if (field->kind != engine::FieldKind::Object && field->kind != engine::FieldKind::Component) {
      p.fail(c.className + "." + c.member + " holds no scene object to move");
    }
    if (c.value->isText() || std::holds_alternative<bool>(c.value->value)) p.fail("a position is a number");
    return;
  }
  checkSettable(p, c, field->kind);
}

void parseGet(const LineParser& p, Command& c) {
  p.expectCount(2, 2, "get CLASS.FIELD");
  std::tie(c.className, c.member) = p.classDotMember(p.word(1));
  if (!p.type(c.className).field(c.member)) p.fail(c.className + " has no field \"" + c.member + "\"");
}

void parsePref(const LineParser& p, Command& c) {
  if (p.tokens.size() < 2) p.fail("usage: pref set KEY int|float|text VALUE, or pref get KEY int|float");
  const bool isSet = p.word(1) == "set";
  if (!isSet && p.word(1) != "get") p.fail("pref takes set or get, not \"" + p.word(1) + "\"");
  c.kind = isSet ? CommandKind::PrefSet : CommandKind::PrefGet;
  if (isSet) {
    p.expectCount(5, 5, "pref set KEY int|float|text VALUE");
  } else {
    p.expectCount(4, 4, "pref get KEY int|float");
  }
  c.name = p.word(2);
  static const std::map<std::string, PrefType> types{
      {"int", PrefType::Int}, {"float", PrefType::Float}, {"text", PrefType::Text}};
  auto t = types.find(p.word(3));
  if (t == types.end() || (!isSet && t->second == PrefType::Text))
    p.fail("unknown store type \"" + p.word(3) + "\"");
  c.prefType = t->second;
  if (!isSet) return;
  c.value = p.value(4);
  const engine::Value& v = c.value->value;
  const bool fits = (c.prefType == PrefType::Int && std::holds_alternative<int>(v)) ||
                    (c.prefType == PrefType::Float &&
                     (std::holds_alternative<int>(v) || std::holds_alternative<float>(v))) ||
                    (c.prefType == PrefType::Text && c.value->isText());
  if (!fits) p.fail("the value does not fit the store type " + p.word(3));
}

void parsePhysics(const LineParser& p, Command& c) {
  p.expectCount(3, 4, "contact|trigger-enter|trigger-exit CLASS TAG [NAME]");
  c.className = p.word(1);
  p.type(c.className);
  c.name = p.word(2);
  c.extra = p.tokens.size() == 4 ? p.word(3) : p.word(2);
}

const std::map<std::string, std::pair<CommandKind, Parse>, std::less<>>& grammar() {
  static const std::map<std::string, std::pair<CommandKind, Parse>, std::less<>> table{
      {"boot", {CommandKind::Boot, [](const LineParser& p, Command&) { p.expectCount(1, 1, "boot"); }}},
      {"load",
       {CommandKind::Load,
        [](const LineParser& p, Command& c) {
          p.expectCount(2, 2, "load NAME");
          c.name = p.word(1);
          const auto& names = p.context.sceneNames;
          if (std::find(names.begin(), names.end(), c.name) == names.end()) {
            p.fail("unknown scene \"" + c.name + "\"");
          }
        }}},
      {"run",
       {CommandKind::Run,
        [](const LineParser& p, Command& c) {
          p.expectCount(2, 2, "run SECONDS");
          c.seconds = p.seconds(1);
        }}},
      {"frames",
       {CommandKind::Frames,
        [](const LineParser& p, Command& c) {
          p.expectCount(2, 2, "frames N");
          auto n = LineParser::number(p.word(1));
          if (!n || !std::holds_alternative<int>(*n) || std::get<int>(*n) < 0) {
            p.fail("\"" + p.word(1) + "\" is not a whole number of frames");
          }
          c.frames = std::get<int>(*n);
        }}},
      {"call", {CommandKind::Call, parseCall}},
      {"press",
       {CommandKind::Press, [](const LineParser& p, Command& c) { parsePointer(p, c, "OnPointerDown"); }}},
      {"release",
       {CommandKind::Release, [](const LineParser& p, Command& c) { parsePointer(p, c, "OnPointerUp"); }}},
      {"set", {CommandKind::Set, parseSet}},
      {"get", {CommandKind::Get, parseGet}},
      {"play",
       {CommandKind::Play,
        [](const LineParser& p, Command& c) {
          p.expectCount(3, 3, "play CLASS STATE");
          c.className = p.word(1);
          p.type(c.className);
          c.name = p.word(2);
        }}},
      {"pref", {CommandKind::PrefSet, parsePref}},
      {"state", {CommandKind::State, [](const LineParser& p, Command&) { p.expectCount(1, 1, "state"); }}},
      {"ads",
       {CommandKind::Ads,
        [](const LineParser& p, Command& c) {
          p.expectCount(2, 2, "ads fill|nofill|playfail|silent");
          c.name = p.word(1);
          static const char* modes[] = {"fill", "nofill", "playfail", "silent"};
          if (std::find(std::begin(modes), std::end(modes), c.name) == std::end(modes)) {
            p.fail("unknown ads mode \"" + c.name + "\"");
          }
        }}},
      {"contact", {CommandKind::Contact, parsePhysics}},
      {"trigger-enter", {CommandKind::TriggerEnter, parsePhysics}},
      {"trigger-exit", {CommandKind::TriggerExit, parsePhysics}},
      {"key",
       {CommandKind::KeyBack,
        [](const LineParser& p, Command&) {
          p.expectCount(2, 2, "key back");
          if (p.word(1) != "back") p.fail("unknown key \"" + p.word(1) + "\" (only back)");
        }}},
      {"button",
       {CommandKind::Button,
        [](const LineParser& p, Command& c) {
          p.expectCount(2, 2, "button NAME");
          c.name = p.word(1);
        }}},
      {"quit", {CommandKind::Quit, [](const LineParser& p, Command&) { p.expectCount(1, 1, "quit"); }}},
  };
  return table;
}

}  // namespace

Script parseScript(const std::string& text, const ScriptContext& context) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    Tokens tokens;
    try {
      tokens = tokenize(raw);
    } catch (const std::invalid_argument& e) {
      throw ScriptError(lineNo, e.what());
    }
    if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) continue;
    LineParser parser{lineNo, tokens, context};
    auto rule = grammar().find(tokens[0].text);
    if (tokens[0].quoted || rule == grammar().end())
      parser.fail("unknown command \"" + tokens[0].text + "\"");
    Command command;
    command.kind = rule->second.first;
    command.line = lineNo;
    rule->second.second(parser, command);
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace app
