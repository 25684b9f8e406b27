#include "engine/compat/CharConv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::compat {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWith(const char* p, const char* last, std::string_view word) {
  if (last - p < static_cast<std::ptrdiff_t>(word.size())) return false;
  for (char w : word) {
    if (lower(*p++) != w) return false;
  }
  return true;
}

// What std::from_chars reads in the general format: an optional '-', then "inf", "infinity",
// "nan" or "nan(chars)" in any case, or digits with at most one point and an exponent that is
// taken only when it has digits. No '+', no spaces, no hexadecimal. nullptr when nothing matches.
struct Scan {
  const char* end = nullptr;
  bool infOrNan = false;
  bool nonZero = false;  // a digit other than 0 before the exponent
};

Scan scan(const char* first, const char* last) {
  Scan s;
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (startsWith(p, last, "inf")) {
    s.infOrNan = true;
    s.end = p + (startsWith(p, last, "infinity") ? 8 : 3);
    return s;
  }
  if (startsWith(p, last, "nan")) {
    s.infOrNan = true;
    p += 3;
    s.end = p;
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q != last && *q == ')') s.end = q + 1;
    }
    return s;
  }
  bool digits = false;
  for (; p != last && isDigit(*p); ++p) {
    digits = true;
    s.nonZero = s.nonZero || *p != '0';
  }
  if (p != last && *p == '.') {
    for (++p; p != last && isDigit(*p); ++p) {
      digits = true;
      s.nonZero = s.nonZero || *p != '0';
    }
  }
  if (!digits) return s;
  s.end = p;
  if (p != last && lower(*p) == 'e') {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && isDigit(*q)) {
      while (q != last && isDigit(*q)) ++q;
      s.end = q;
    }
  }
  return s;
}

template <class T, class Read>
std::from_chars_result parse(const char* first, const char* last, T& value, Read read) {
  const Scan s = scan(first, last);
  if (!s.end) return {first, std::errc::invalid_argument};
  // The scanned text is in strtod's grammar, and strtof / strtod round it correctly.
  const std::string text(first, s.end);
  const T parsed = read(text.c_str());
  if (!s.infOrNan && (std::isinf(parsed) || (parsed == 0 && s.nonZero)))
    return {s.end, std::errc::result_out_of_range};
  value = parsed;
  return {s.end, std::errc{}};
}

// A decimal with `count` significant digits: mantissa * 10^(exponent - count + 1).
struct Decimal {
  std::uint64_t mantissa;
  int exponent;
  int count;
};

std::uint64_t powerOfTen(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::string scientific(const Decimal& d, bool negative) {
  std::string digits = std::to_string(d.mantissa);
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (digits.size() > 1) out.append(".").append(digits, 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

bool readsBack(const Decimal& d, float value) {
  return std::strtof(scientific(d, false).c_str(), nullptr) == value;
}

// printf's correctly rounded `count` digits of the value, as a Decimal.
Decimal rounded(float value, int count) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", count - 1, static_cast<double>(value));
  Decimal d{0, 0, count};
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (isDigit(*p)) d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

Decimal above(Decimal d) {
  if (++d.mantissa == powerOfTen(d.count)) {
    d.mantissa = powerOfTen(d.count - 1);
    ++d.exponent;
  }
  return d;
}

Decimal below(Decimal d) {
  if (d.mantissa == powerOfTen(d.count - 1)) {
    d.mantissa = powerOfTen(d.count) - 1;
    --d.exponent;
  } else {
    --d.mantissa;
  }
  return d;
}

// The fewest digits that read back as the value; of those, the nearest to it. The correctly
// rounded digits are the nearest; when they miss, the only other candidate is the neighbour on
// the value's far side (the values that read back form one interval around it).
Decimal shortest(float value) {
  for (int count = 1;; ++count) {
    const Decimal near = rounded(value, count);
    if (readsBack(near, value)) return near;
    const double exact = static_cast<double>(value);
    const double nearValue = std::strtod(scientific(near, false).c_str(), nullptr);
    const Decimal other = nearValue < exact ? above(near) : below(near);
    if (readsBack(other, value)) return other;
  }
}

}  // namespace

std::from_chars_result parseFloat(const char* first, const char* last, float& value) {
  return parse(first, last, value, [](const char* text) { return std::strtof(text, nullptr); });
}

std::from_chars_result parseFloat(const char* first, const char* last, double& value) {
  return parse(first, last, value, [](const char* text) { return std::strtod(text, nullptr); });
}

std::to_chars_result shortestScientific(char* first, char* last, float value) {
  std::string text;
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else if (value == 0.0f) {
    text = std::signbit(value) ? "-0e+00" : "0e+00";
  } else {
    text = scientific(shortest(std::fabs(value)), value < 0);
  }
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

}  // namespace engine::compat
