#pragma once
// Splits a script line into words and double-quoted texts.

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Token {
  std::string text;
  bool quoted = false;
};

// Throws std::invalid_argument for an unterminated quote or a bad escape.
std::vector<Token> tokenize(std::string_view line);

}  // namespace app
