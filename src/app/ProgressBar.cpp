#include "app/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

constexpr int kWidth = 24;
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
constexpr const char* kEraseLine = "\r\033[K";

std::string rounded(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

std::string progressLine(int done, int total, double wallSeconds) {
  const int filled = total > 0 ? std::clamp(done * kWidth / total, 0, kWidth) : kWidth;
  std::string line = "[";
  line.append(static_cast<std::size_t>(filled), '#');
  line.append(static_cast<std::size_t>(kWidth - filled), '.');
  line += "] ";
  line += std::to_string(done);
  line += " of ";
  line += std::to_string(total);
  line += " duels, ";
  line += std::to_string(total - done);
  line += " to go";
  if (done > 0 && wallSeconds > 0.0) {
    const double rate = done / wallSeconds;
    line += ", ";
    line += rounded(rate, 1);
    line += " a second, about ";
    line += rounded(std::ceil((total - done) / rate), 0);
    line += " s left";
  }
  return line;
}

ProgressBar::ProgressBar(std::ostream& out, int total) : out_(out), total_(total) { draw(0); }

void ProgressBar::lineAbove(const std::string& line, int done) {
  out_ << kEraseLine << line << '\n';
  draw(done);
}

void ProgressBar::tick(int done) {
  if (std::chrono::steady_clock::now() - drawn_ >= kRedrawEvery) draw(done);
}

void ProgressBar::clear() { out_ << kEraseLine << std::flush; }

void ProgressBar::draw(int done) {
  drawn_ = std::chrono::steady_clock::now();
  const std::chrono::duration<double> wall = drawn_ - start_;
  out_ << kEraseLine << progressLine(done, total_, wall.count()) << std::flush;
}

}  // namespace app
