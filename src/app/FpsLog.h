#pragma once
// The window game's frame log (`--fps-log FILE`): one line per drawn frame,
//   <frame number> <scene name> <frame ms> <update ms> <physics ms> <draw ms> <swap ms>
// where frame ms runs from the start of the frame to the start of the next and the others are
// parts of it. Update excludes the physics simulation, which has its own column. Outside tools
// read this format: keep it as it is.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

struct FrameParts {  // seconds
  double update = 0.0;
  double physics = 0.0;
  double draw = 0.0;
  double swap = 0.0;
};

class FpsLog {
 public:
  // Throws std::runtime_error "FPSLOG: ..." naming the file when it cannot be created.
  explicit FpsLog(const std::filesystem::path& file);
  ~FpsLog();
  FpsLog(const FpsLog&) = delete;
  FpsLog& operator=(const FpsLog&) = delete;

  // A frame starts at `now` (seconds on a steady clock): the one before it is complete.
  void beginFrame(double now);
  // What the frame begun last was made of, and the scene it drew.
  void endFrame(std::string_view scene, const FrameParts& parts);
  // A comment line of the window's own, "# <text>" (a start-up's cost: "# portraits_ms 12.5").
  void comment(std::string_view text);
  // The last frame ends at `now`; a closing comment gives the process's peak resident memory,
  //   # peak_rss_kb <kilobytes>
  void finish(double now);

 private:
  void writePending(double now);

  std::FILE* file_ = nullptr;
  long frame_ = 0;
  bool pending_ = false;
  double start_ = 0.0;
  std::string scene_;
  FrameParts parts_;
};

}  // namespace app
