#pragma once
// Writes a session into a replay file as it plays (--record): the header when it is made, each
// input the front door notes with the frames stepped before it, after each frame a digest of what
// it traced, and the end line when the session ends as it should. Make it after the trace writer,
// whose lines it hashes, and let it go before.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/GameSession.h"
#include "app/ReplayFile.h"
#include "app/TraceDigest.h"

namespace app {

class ReplayRecorder : public SessionListener {
 public:
  // Throws std::runtime_error naming the file when it cannot be written.
  ReplayRecorder(const std::string& file, GameSession& session, std::uint64_t seed, std::string_view mode);
  ~ReplayRecorder() override;  // leaves the session; without finish() the file has no end line
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // The session is over: the end line, with what it traced since its last frame.
  void finish();
  // The session so far as a file of its own, watched from frame `watchFrom` (ReplayWriter).
  bool snapshot(const std::filesystem::path& copy, long watchFrom) const {
    return writer_.snapshot(copy, watchFrom, session_.frames(), digest_.pending());
  }

  void input(std::string_view words) override;
  void frameDone(long frame) override;

 private:
  GameSession& session_;
  ReplayWriter writer_;
  TraceDigest digest_;
};

}  // namespace app
