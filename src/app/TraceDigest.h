#pragma once
// Listens to the trace beside whoever listened before (who still hears every event) and keeps a
// digest of the lines as the trace writer prints them, so a replay can tell, frame by frame,
// whether it traced what the recording did.

#include <cstdint>
#include <string>

#include "engine/Trace.h"

namespace app {

class TraceDigest {
 public:
  TraceDigest();
  ~TraceDigest();  // whoever listened before listens alone again
  TraceDigest(const TraceDigest&) = delete;
  TraceDigest& operator=(const TraceDigest&) = delete;

  struct Part {
    long lines = 0;
    std::uint64_t digest = 0;
    bool operator==(const Part&) const = default;
  };
  // The lines since the last take, and starts again.
  Part take();
  // The lines since the last take, left there.
  const Part& pending() const { return part_; }

 private:
  void add(std::string_view kind, std::string_view text);

  engine::TraceSink previous_;
  Part part_;
  std::string line_;
};

}  // namespace app
