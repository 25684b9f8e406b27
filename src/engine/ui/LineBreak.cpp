#include "engine/ui/LineBreak.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string_view> wordsOf(std::string_view paragraph) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    const std::size_t start = paragraph.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    words.push_back(paragraph.substr(start, end - start));
    at = end;
  }
  return words;
}

// First fit: each line takes words while the whole line, as measured, is no wider than `width`.
std::vector<std::string> firstFit(const std::vector<std::string_view>& words, float width,
                                  const MeasureLine& measure) {
  std::vector<std::string> lines;
  std::string line;
  for (std::string_view word : words) {
    if (line.empty()) {
      line = word;
      continue;
    }
    std::string longer = line + ' ';
    longer += word;
    if (measure(longer) <= width) {
      line = std::move(longer);
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> balanced(std::string_view paragraph, float width, const MeasureLine& measure) {
  const std::vector<std::string_view> words = wordsOf(paragraph);
  std::vector<std::string> best = firstFit(words, width, measure);
  if (best.size() < 2) return best;
  // The narrowest width that still takes as few lines: halved down to about a pixel.
  float widest = 0.0f;
  for (const std::string& line : best) widest = std::max(widest, measure(line));
  float low = 0.0f, high = std::min(width, widest);
  for (std::string_view word : words) low = std::max(low, measure(word));
  while (high - low > 1.0f) {
    const float mid = (low + high) / 2.0f;
    std::vector<std::string> tried = firstFit(words, mid, measure);
    if (tried.size() <= best.size()) {
      high = mid;
      best = std::move(tried);
    } else {
      low = mid;
    }
  }
  return best;
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, float width, const MeasureLine& measure) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::vector<std::string> part = balanced(text.substr(at, end - at), width, measure);
    if (part.empty()) part.emplace_back();
    for (std::string& line : part) lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

}  // namespace engine
