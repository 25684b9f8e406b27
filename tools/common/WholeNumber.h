#pragma once
// A tool's whole-number argument, read strictly: all of the text, no sign, nothing out of range.

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace tools {

template <class T>
std::optional<T> wholeNumber(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
    return std::nullopt;
  return value;
}

}  // namespace tools
