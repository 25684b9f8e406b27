#include "app/TraceWriter.h"

#include <utility>

#include "engine/Time.h"
#include "engine/compat/CharConv.h"

namespace app {

TraceWriter::TraceWriter(std::ostream& out)
    : out_(out), previous_(engine::setTraceSink([this](std::string_view kind, std::string_view text) {
        write(kind, text);
      })) {}

TraceWriter::~TraceWriter() { engine::setTraceSink(std::move(previous_)); }

void formatTraceLine(std::string& line, std::string_view kind, std::string_view text) {
  char stamp[32];
  const auto written =
      engine::compat::toCharsFixed(stamp, stamp + sizeof stamp, engine::Time::unscaledTime(), 3);
  line.assign(stamp, written.ptr);
  line += ' ';
  line += kind;
  if (!text.empty()) {
    line += ' ';
    line += text;
  }
  line += '\n';
}

// The line is put together first and handed over in one write: an event a frame is the common case.
void TraceWriter::write(std::string_view kind, std::string_view text) {
  formatTraceLine(line_, kind, text);
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

}  // namespace app
