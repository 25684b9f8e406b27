/*
 * Holds each frame back until the next beginFrame, or finish, supplies the time it ended; endFrame
 * only stores its parts.
 */
#include "app/FpsLog.h"

#include <sys/resource.h>

#include <stdexcept>

namespace app {

FpsLog::FpsLog(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "w")) {
  if (!file_) throw std::runtime_error("FPSLOG: cannot write " + file.string());
  std::fputs("# frame scene frame_ms update_ms physics_ms draw_ms swap_ms\n", file_);
}

FpsLog::~FpsLog() { std::fclose(file_); }

void FpsLog::beginFrame(double now) {
  // Must come before start_ is overwritten, since the waiting frame's length is measured from it.
  writePending(now);
  start_ = now;
}

void FpsLog::endFrame(std::string_view scene, const FrameParts& parts) {
  // The dash keeps the number of columns fixed when there is no scene name.
  scene_.assign(scene.empty() ? std::string_view("-") : scene);
  parts_ = parts;
  pending_ = true;
}

void FpsLog::comment(std::string_view text) {
  // The explicit length is needed because a string_view may lack a terminating zero.
  std::fprintf(file_, "# %.*s\n", static_cast<int>(text.size()), text.data());
}

void FpsLog::finish(double now) {
  writePending(now);
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) std::fprintf(file_, "# peak_rss_kb %ld\n", usage.ru_maxrss);
  std::fflush(file_);
}

void FpsLog::writePending(double now) {
  // Nothing waits at the first beginFrame, so no line is written.
  if (!pending_) return;
  pending_ = false;
  constexpr double kMs = 1000.0;
  // A full disk loses lines, not the game: nothing on the frame path fails.
  std::fprintf(file_, "%ld %s %.3f %.3f %.3f %.3f %.3f\n", frame_++, scene_.c_str(), (now - start_) * kMs,
               parts_.update * kMs, parts_.physics * kMs, parts_.draw * kMs, parts_.swap * kMs);
}

}  // namespace app
