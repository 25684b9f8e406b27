/*
 * Puts its own sink in place of the engine's trace sink for as long as it lives, so nested writers
 * must end in the reverse order of their creation.
 */
#include "app/TraceWriter.h"

#include <cstdio>
#include <utility>

#include "engine/Time.h"

namespace app {

TraceWriter::TraceWriter(std::ostream& out)
    : out_(out), previous_(engine::setTraceSink([this](std::string_view kind, std::string_view text) {
        write(kind, text);
      })) {}

TraceWriter::~TraceWriter() { engine::setTraceSink(std::move(previous_)); }

void TraceWriter::write(std::string_view kind, std::string_view text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f ", engine::Time::unscaledTime());
  out_ << stamp << kind;
  // An event without text gets no trailing blank.
  if (!text.empty()) out_ << ' ' << text;
  out_ << '\n';
}

}  // namespace app
