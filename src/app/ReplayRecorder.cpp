#include "app/ReplayRecorder.h"

#include "app/ReplayInputs.h"
#include "engine/ui/Screen.h"

namespace app {

ReplayRecorder::ReplayRecorder(const std::string& file, GameSession& session, std::uint64_t seed,
                               std::string_view mode)
    : session_(session), writer_(file) {
  writer_.header(seed, mode, session.store().contents());
  session_.setListener(this);
  input(screenWords(engine::screenShape()));  // the layout the widgets are pressed on
}

ReplayRecorder::~ReplayRecorder() { session_.setListener(nullptr); }

void ReplayRecorder::finish() { writer_.end(session_.frames(), digest_.take()); }

void ReplayRecorder::input(std::string_view words) { writer_.input(session_.frames(), words); }

void ReplayRecorder::frameDone(long frame) {
  const TraceDigest::Part part = digest_.take();
  if (part.lines > 0) writer_.check(frame, part);
}

}  // namespace app
