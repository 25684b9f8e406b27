/*
 * Passes events to one sink shared by the whole program, which stays empty until setTraceSink
 * fills it.
 */
#include "engine/Trace.h"

#include <utility>

namespace engine {
namespace {

TraceSink& sink() {
  static TraceSink current;
  return current;
}

}  // namespace

TraceSink setTraceSink(TraceSink s) { return std::exchange(sink(), std::move(s)); }

void trace(std::string_view kind, std::string_view text) {
  if (auto& s = sink()) s(kind, text);
}

}  // namespace engine
