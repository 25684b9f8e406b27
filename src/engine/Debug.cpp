/*
 * Turns values into the text the game logs and shows. The float overload settles NaN, the
 * infinities and zero first, then asks for scientific text, splits it into a digit string and a
 * decimal exponent, and places the point itself.
 */
#include "engine/Debug.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/Trace.h"
#include "engine/compat/CharConv.h"

namespace engine {

void Debug::log(std::string_view line) { trace("log", line); }

std::string toText(bool value) { return value ? "True" : "False"; }

std::string toText(int value) { return std::to_string(value); }

std::string toText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Both zeros compare equal to 0.0f, so the sign bit has to tell them apart.
  if (value == 0.0f) return std::signbit(value) ? "-0" : "0";

  // Shortest round-trip digits, then laid out by their decimal exponent.
  char buf[64];
  auto res = engine::compat::toCharsScientific(buf, buf + sizeof buf, value);
  std::string sci(buf, res.ptr);
  const auto e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const bool negative = sci[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') digits += sci[i];
  }

  std::string out = negative ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out.append(".").append(digits, 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp;
  }
  if (exponent < 0)
    return out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  const auto intDigits = static_cast<std::size_t>(exponent + 1);
  // 87.5 has digits 875 and exponent 1, so two digits stand before the point; 100 has the single
  // digit 1 and exponent 2, and is padded with two zeros.
  if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
  return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

}  // namespace engine
