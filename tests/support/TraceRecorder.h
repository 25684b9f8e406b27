#pragma once
// Every trace event while it lives, as "kind: text" lines in the order they came; the sink it
// replaced listens again once it goes.

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Trace.h"

namespace test {

class TraceRecorder {
 public:
  TraceRecorder()
      : previous_(engine::setTraceSink([this](std::string_view kind, std::string_view text) {
          lines_.push_back(std::string(kind) + ": " + std::string(text));
        })) {}
  ~TraceRecorder() { engine::setTraceSink(std::move(previous_)); }
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

  // The whole lines of the kinds named ("save: ..."), in order.
  std::vector<std::string> linesOf(std::initializer_list<std::string_view> kinds) const {
    std::vector<std::string> found;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found), [&](const std::string& line) {
      return std::any_of(kinds.begin(), kinds.end(), [&](std::string_view kind) { return isOf(line, kind); });
    });
    return found;
  }
  // The texts of one kind, without it.
  std::vector<std::string> textsOf(std::string_view kind) const {
    std::vector<std::string> found;
    for (const std::string& line : lines_) {
      if (isOf(line, kind)) found.push_back(line.substr(kind.size() + 2));
    }
    return found;
  }
  int count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
  }
  bool has(std::string_view line) const { return count(line) > 0; }

 private:
  static bool isOf(std::string_view line, std::string_view kind) {
    return line.size() >= kind.size() + 2 && line.substr(0, kind.size()) == kind &&
           line.substr(kind.size(), 2) == ": ";
  }

  std::vector<std::string> lines_;
  engine::TraceSink previous_;
};

}  // namespace test
