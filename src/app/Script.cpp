#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/compat/CharConv.h"

namespace app {

// Both limits count the command word too, since it is tokens[0]: a command with one argument has a
// size of 2.
void ScriptLine::expectCount(std::size_t min, std::size_t max, std::string_view usage) const {
  if (tokens.size() < min || tokens.size() > max) fail("usage: " + std::string(usage));
}

std::optional<engine::Value> ScriptLine::number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  int i = 0;
  // Each attempt must use up the whole text. "12" is the int 12, "1.5" stops at the dot and goes
  // on to the float attempt, and "3000000000" does not fit an int, so it becomes a float as well.
  // "12px" fails both and gives nothing.
  auto [pi, ei] = std::from_chars(s.data(), s.data() + s.size(), i);
  if (ei == std::errc() && pi == s.data() + s.size()) return engine::Value{i};
  float f = 0.0f;
  auto [pf, ef] = engine::compat::fromChars(s.data(), s.data() + s.size(), f);
  if (ef == std::errc() && pf == s.data() + s.size() && std::isfinite(f)) return engine::Value{f};
  return std::nullopt;
}

ScriptValue ScriptLine::value(std::size_t i) const {
  const Token& t = tokens[i];
  // Quotes are tested first, so a quoted 5 or true stays a text.
  if (t.quoted) return {engine::Value{t.text}};
  if (t.text == "true") return {engine::Value{true}};
  if (t.text == "false") return {engine::Value{false}};
  if (auto n = number(t.text)) return {*n};
  fail("\"" + t.text + "\" is not a value (a number, true, false or a text in double quotes)");
}

double ScriptLine::seconds(std::size_t i) const {
  auto n = number(word(i));
  if (!n) fail("\"" + word(i) + "\" is not a number of seconds");
  const double s =
      std::holds_alternative<int>(*n) ? static_cast<double>(std::get<int>(*n)) : std::get<float>(*n);
  if (s < 0) fail("a time cannot be negative");
  return s;
}

const engine::TypeInfo& ScriptLine::type(const std::string& className) const {
  const engine::TypeInfo* info = engine::TypeRegistry::instance().find(className);
  if (!info) fail("unknown behaviour class \"" + className + "\"");
  return *info;
}

std::pair<std::string, std::string> ScriptLine::classDotMember(const std::string& text) const {
  const auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() ||
      text.find('.', dot + 1) != std::string::npos) {
    fail("\"" + text + "\" is not CLASS.NAME");
  }
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// Cuts from the outside in. "Shop.items[2].color" gives the class Shop and the rest
// "items[2].color"; the part is taken off, leaving "items[2]"; the bracket is at 5 of 8
// characters, so 8 - 5 - 2 = 1 digit is read as index 2, and "items" remains as the field.
FieldPath ScriptLine::fieldPath(const std::string& text) const {
  static constexpr std::pair<std::string_view, FieldPart> kParts[] = {{"x", FieldPart::X},
                                                                      {"color", FieldPart::Color},
                                                                      {"active", FieldPart::Active},
                                                                      {"picture", FieldPart::Picture}};
  auto bad = [&](const std::string& why) { fail("\"" + text + "\" is not CLASS.FIELD" + why); };
  FieldPath path;
  const auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0) bad("");
  path.className = text.substr(0, dot);
  std::string rest = text.substr(dot + 1);
  // A trailing .PART first, then a trailing [I].
  if (const auto partDot = rest.find('.'); partDot != std::string::npos) {
    const std::string part = rest.substr(partDot + 1);
    const auto* known =
        std::find_if(std::begin(kParts), std::end(kParts), [&](const auto& e) { return e.first == part; });
    if (known == std::end(kParts)) bad(" (after the field: .x, .color, .active or .picture)");
    path.part = known->second;
    rest.resize(partDot);
  }
  if (const auto open = rest.find('['); open != std::string::npos) {
    const std::string digits = rest.substr(open + 1, rest.size() - open - 2);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (rest.back() != ']' || digits.empty() || error != std::errc() || end != digits.data() + digits.size())
      bad(" (an entry is FIELD[I], I a whole number from 0)");
    path.index = index;
    rest.resize(open);
  }
  // Refuses a path with no field name, such as "Shop.[0]", and brackets left over in the name,
  // such as "Shop.items]".
  if (rest.empty() || rest.find_first_of("[]") != std::string::npos) bad("");
  path.field = rest;
  return path;
}

float ScriptLine::coordinate(std::size_t i) const {
  const ScriptValue v = value(i);
  if (auto* n = std::get_if<int>(&v.value)) return static_cast<float>(*n);
  if (auto* f = std::get_if<float>(&v.value)) return *f;
  fail("\"" + word(i) + "\" is not a number");
}

namespace {

// The script's lines, ended by LF, CRLF or a lone CR (as editors on every system save them), with
// a leading UTF-8 byte-order mark dropped.
std::vector<std::string_view> splitLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    // A blank line is kept as an empty view so that later lines keep their numbers. A line break
    // at the very end adds no extra line.
    lines.push_back(text.substr(0, end));
    // CRLF is skipped as one break; taking it as two would count each such line twice. compare()
    // stops at the end of the text, so a final lone CR is fine.
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

}  // namespace

Script parseScript(const std::string& text, const ScriptContext& context) {
  Script script;
  int lineNo = 0;
  for (const std::string_view raw : splitLines(text)) {
    ++lineNo;
    std::vector<Token> tokens;
    try {
      tokens = tokenize(raw);
    } catch (const std::invalid_argument& e) {
      throw ScriptError(lineNo, e.what());
    }
    if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) continue;
    const ScriptLine line{lineNo, tokens, context};
    const auto commands = scriptCommands();
    const auto known = std::find_if(commands.begin(), commands.end(),
                                    [&](const CommandEntry& s) { return s.name == tokens[0].text; });
    if (tokens[0].quoted || known == commands.end()) line.fail("unknown command \"" + tokens[0].text + "\"");
    Command command;
    command.entry = &*known;
    command.line = lineNo;
    command.text = raw;
    known->parse(line, command);
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace app
