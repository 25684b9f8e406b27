#pragma once
// Outside links the game may open. A link comes from scene data or a build setting, and the
// system's opener takes whatever it is handed: a local file, a script, or an option when the text
// starts with "-". Only web and store links leave the game; anything else is written to the debug
// log and dropped.

#include <string>
#include <string_view>

namespace platform {

// True for an "http:", "https:" or "market:" link (the scheme in any letter case) with something
// after the colon and no spaces or control characters.
bool isOpenableLink(std::string_view link);

// Opens an openable link through the device; any other is refused with a "DEVICE:" log line.
void openLink(std::string_view link);

// The log line for a refused link, with control characters spelt out so the link stays on its
// one line.
std::string refusedLinkLine(std::string_view link);

}  // namespace platform
