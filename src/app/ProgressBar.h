#pragma once
// The autoplay's progress over its duels on a terminal: one line, redrawn in place under the
// commentary. Only for a terminal: nothing of it reaches a file or a pipe.

#include <chrono>
#include <ostream>
#include <string>

namespace app {

// "[#####.....] 12 of 100 duels, 88 to go, 3.1 a second, about 28 s left"; the rate and the time
// left once a duel is done.
std::string progressLine(int done, int total, double wallSeconds);

class ProgressBar {
 public:
  ProgressBar(std::ostream& out, int total);

  // Writes a line of the commentary above the bar.
  void lineAbove(const std::string& line, int done);
  // Draws the bar again, a few times a second at most.
  void tick(int done);
  void clear();

 private:
  void draw(int done);

  std::ostream& out_;
  int total_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point drawn_{};
};

}  // namespace app
