/*
 * Scans the line once from left to right: blanks, tabs and carriage returns separate tokens, and a
 * token that begins with a quote mark runs to its closing one.
 */
#include "app/ScriptTokens.h"

#include <stdexcept>

namespace app {

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      // Tells an empty quoted text from no token at all: "" still yields one, with empty text.
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            throw std::invalid_argument("bad escape in a quoted text (only \\\" and \\\\)");
          }
          token.text += line[i++];
          continue;
        }
        token.text += c;
      }
      if (!closed) throw std::invalid_argument("a quoted text is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

}  // namespace app
