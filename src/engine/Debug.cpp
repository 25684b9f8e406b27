#include "engine/Debug.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/Trace.h"
#include "engine/compat/CharConv.h"

namespace engine {

void Debug::log(std::string_view line) { trace("log", line); }

std::string toText(bool value) { return value ? "True" : "False"; }

std::string toText(int value) { return std::to_string(value); }

// The shortest round-trip digits, laid out by their decimal exponent; put together in one string,
// as health texts are every frame.
std::string toText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return std::signbit(value) ? "-0" : "0";

  char sci[64];
  const char* const sciEnd = engine::compat::toCharsScientific(sci, sci + sizeof sci, value).ptr;
  const bool negative = sci[0] == '-';
  // "[-]d[.ddd]e±dd": the exponent always carries its sign.
  const char* const e = std::find(static_cast<const char*>(sci), sciEnd, 'e');
  int exponent = 0;
  for (const char* c = e + 2; c != sciEnd; ++c) exponent = exponent * 10 + (*c - '0');
  if (e[1] == '-') exponent = -exponent;
  char digits[32];
  std::size_t count = 0;
  for (const char* c = sci + (negative ? 1 : 0); c != e; ++c) {
    if (*c != '.') digits[count++] = *c;
  }

  std::string out;  // short enough to stay inside the string itself
  if (negative) out += '-';
  if (exponent >= 15 || exponent < -5) {
    out += digits[0];
    if (count > 1) out.append(".").append(digits + 1, count - 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out += exp;
  }
  if (exponent < 0)
    return out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits, count);
  const auto intDigits = static_cast<std::size_t>(exponent + 1);
  if (count <= intDigits) return out.append(digits, count).append(intDigits - count, '0');
  return out.append(digits, intDigits).append(".").append(digits + intDigits, count - intDigits);
}

}  // namespace engine
