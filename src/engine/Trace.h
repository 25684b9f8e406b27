#pragma once
// Observable events of a running game: debug log lines, scene changes, sounds, store writes,
// adverts, device calls. The scenario runner prints them; the window game sends the log to
// stderr; tests collect them. Without a sink they go nowhere.

#include <functional>
#include <string_view>

namespace engine {

using TraceSink = std::function<void(std::string_view kind, std::string_view text)>;

// Returns the sink it replaces, so a listener for a while can hand back to the one before it.
TraceSink setTraceSink(TraceSink sink);
void trace(std::string_view kind, std::string_view text);

}  // namespace engine
