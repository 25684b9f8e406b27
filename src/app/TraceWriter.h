#pragma once
// Prints the game's observable events as "<t> <kind> <text>", t in unscaled seconds with three
// decimals, one event a line, in the order they happen.

#include <ostream>
#include <string>
#include <string_view>

#include "engine/Trace.h"

namespace app {

// One event's line as the writer prints it, its newline included, into `line` (kept for its room).
void formatTraceLine(std::string& line, std::string_view kind, std::string_view text);

class TraceWriter {
 public:
  explicit TraceWriter(std::ostream& out);
  ~TraceWriter();  // stops listening; whoever listened before listens again
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void write(std::string_view kind, std::string_view text);

 private:
  std::ostream& out_;
  engine::TraceSink previous_;
  std::string line_;  // kept between lines for its room
};

}  // namespace app
