#pragma once
// A replay file: one session of the game, line by line (docs/replay.md): the format's version,
// the game's version, the seed, the store's starting values, then every input with the frame it
// came after and a digest of each frame's trace, closed by an end line. Written as it goes, so a
// game that dies while recording leaves a file that plays up to where it stopped.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/TraceDigest.h"
#include "platform/PrefsStore.h"

namespace app {

inline constexpr int kReplayFormat = 1;

struct ReplayInput {
  long frame = 0;  // frames stepped before it
  int line = 0;
  std::string words;  // its kind and what follows (app/ReplayInputs.h)
};

struct ReplayCheck {
  long frame = 0;  // the frame whose step ended the part
  int line = 0;
  TraceDigest::Part part;
};

struct Replay {
  std::uint64_t seed = 0;
  std::string mode;  // what recorded it: autoplay, script or window
  std::vector<std::pair<std::string, platform::PrefsStore::Stored>> store;
  std::vector<ReplayInput> inputs;  // in the order they came
  std::vector<ReplayCheck> checks;  // by frame, only frames that traced something
  std::optional<long> end;          // the frames of the whole session; none when cut short
  TraceDigest::Part tail;           // what the session traced after its last frame
  long lastFrame = 0;               // the last frame the file reaches
  long watchFrom = 0;               // where a film of it starts showing (the frames before play unseen)
  int lines = 0;
};

// "line N: what is wrong".
class ReplayError : public std::runtime_error {
 public:
  ReplayError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

// Reads a whole file before anything plays; every input is checked (app/ReplayInputs.h) against
// the scene names. A last line without its newline was cut off in the middle and is left out.
Replay readReplay(std::string_view text, const std::vector<std::string>& sceneNames);

// Writes one as the session goes, each line flushed.
class ReplayWriter {
 public:
  // Throws std::runtime_error naming the file when it cannot be written.
  explicit ReplayWriter(const std::string& file);
  void header(std::uint64_t seed, std::string_view mode,
              const std::vector<std::pair<std::string, platform::PrefsStore::Stored>>& store);
  void input(long frame, std::string_view words);
  void check(long frame, const TraceDigest::Part& part);
  void end(long frame, const TraceDigest::Part& tail);
  // A copy of what is written so far into `copy`, to be watched from frame `watchFrom` and closed
  // as if the session ended at `frame` with `tail` traced since: put together beside it and
  // renamed over it, so a reader never meets half of one. False when it cannot be written.
  bool snapshot(const std::filesystem::path& copy, long watchFrom, long frame,
                const TraceDigest::Part& tail) const;

 private:
  void put(const std::string& line);

  std::string file_;
  std::ofstream out_;
};

}  // namespace app
