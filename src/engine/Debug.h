#pragma once
// The debug log, and the text forms the game writes into it and onto the screen.

#include <string>
#include <string_view>

namespace engine {

class Debug {
 public:
  static void log(std::string_view line);
};

// The platform's default text forms: "True"/"False", and floats as the shortest decimal that
// reads back as the same float ("100", "87.5", "0.1"), in exponent form only when very large or
// small ("1E+15").
std::string toText(bool value);
std::string toText(float value);
std::string toText(int value);

}  // namespace engine
