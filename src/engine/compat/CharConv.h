#pragma once
// Floating-point text conversions as std::from_chars / std::to_chars make them. The browser
// build's C++ library has only the integer ones; there the portable versions below stand in.
// Those are built everywhere, so the native tests hold them to the standard library's results.

#include <charconv>
#include <version>

namespace engine::compat {

// std::from_chars with chars_format::general: the same accepted text, end and errors.
std::from_chars_result parseFloat(const char* first, const char* last, float& value);
std::from_chars_result parseFloat(const char* first, const char* last, double& value);
// std::to_chars(first, last, value, chars_format::scientific): the shortest digits that read back.
std::to_chars_result shortestScientific(char* first, char* last, float value);
// std::to_chars(first, last, value, chars_format::fixed, precision), which writes what printf's
// "%.*f" writes.
std::to_chars_result fixedDecimals(char* first, char* last, double value, int precision);

#if defined(__cpp_lib_to_chars)
inline std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
inline std::to_chars_result toCharsScientific(char* first, char* last, float value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}
#else
inline std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return parseFloat(first, last, value);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return parseFloat(first, last, value);
}
inline std::to_chars_result toCharsScientific(char* first, char* last, float value) {
  return shortestScientific(first, last, value);
}
inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
  return fixedDecimals(first, last, value, precision);
}
#endif

}  // namespace engine::compat
