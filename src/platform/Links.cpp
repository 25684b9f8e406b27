/*
 * Filters outside links before they reach the device: openLink passes a link on only if
 * isOpenableLink accepts it, and otherwise logs an escaped copy.
 */
#include "platform/Links.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "engine/Debug.h"
#include "platform/Device.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes = {"http:", "https:", "market:"};

bool startsWithScheme(std::string_view link, std::string_view scheme) {
  if (link.size() <= scheme.size()) return false;  // a scheme alone leads nowhere
  return std::equal(scheme.begin(), scheme.end(), link.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool isBlankOrControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xc3 would be negative without the cast and count
  // as a control character.
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7f;
}

}  // namespace

bool isOpenableLink(std::string_view link) {
  if (std::any_of(link.begin(), link.end(), isBlankOrControl)) return false;
  return std::any_of(kOpenableSchemes.begin(), kOpenableSchemes.end(),
                     [link](std::string_view scheme) { return startsWithScheme(link, scheme); });
}

std::string refusedLinkLine(std::string_view link) {
  std::string shown;
  for (char c : link) {
    const auto u = static_cast<unsigned char>(c);
    // Quotes and backslashes are escaped too, so a link can't seem to end early or imitate an
    // escape.
    if (u < 0x20 || u == 0x7f || c == '\\' || c == '"') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return "DEVICE: refused to open the link \"" + shown + "\": only http:, https: and market: links open";
}

void openLink(std::string_view link) {
  if (!isOpenableLink(link)) {
    engine::Debug::log(refusedLinkLine(link));
    return;
  }
  device().openUrl(link);
}

}  // namespace platform
