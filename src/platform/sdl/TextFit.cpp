#include "platform/sdl/TextFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/LineBreak.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {
namespace {

constexpr float kShrinkFloor = 0.75f;  // of the text's size, before it wraps
constexpr float kWrapFloor = 0.5f;     // of the text's size, however tight the box

std::vector<std::string> linesAt(TextRenderer& text, std::string_view words, int size, int width) {
  return engine::breakLines(words, static_cast<float>(width), [&](std::string_view line) {
    return static_cast<float>(text.lineWidth(line, size));
  });
}

// A lone word wider than the box keeps a line of its own: this tells whether one did.
int widest(TextRenderer& text, const std::vector<std::string>& lines, int size) {
  int w = 0;
  for (const std::string& line : lines) w = std::max(w, text.lineWidth(line, size));
  return w;
}

SetText set(TextRenderer& text, std::vector<std::string> lines, int size) {
  SetText out;
  out.pixelSize = size;
  out.lineCount = static_cast<int>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out.lines += '\n';
    out.lines += lines[i];
  }
  out.inkWidth = widest(text, lines, size);
  out.inkHeight = out.lineCount * text.lineSkip(size);
  return out;
}

}  // namespace

SetText fitText(TextRenderer& text, std::string_view words, int base, int largest, int boxWidth,
                int boxHeight) {
  if (words.empty() || base <= 0) return {};
  const auto paragraphs = static_cast<std::size_t>(std::count(words.begin(), words.end(), '\n') + 1);
  const int top = std::max(base, largest);
  // One line a paragraph: as large as the box's width lets it be, down to the shrink floor.
  const int shrinkFloor = std::max(1, static_cast<int>(std::lround(static_cast<float>(base) * kShrinkFloor)));
  for (int size = top; size >= shrinkFloor; --size) {
    // Grown past its size, a text also keeps within its box's height.
    if (size > base && static_cast<int>(paragraphs) * text.lineSkip(size) > boxHeight) continue;
    std::vector<std::string> lines = linesAt(text, words, size, boxWidth);
    if (lines.size() == paragraphs && widest(text, lines, size) <= boxWidth)
      return set(text, std::move(lines), size);
  }
  // Wrapped: the largest size whose even lines stand within the box's height.
  const int wrapFloor = std::max(1, static_cast<int>(std::lround(static_cast<float>(base) * kWrapFloor)));
  for (int size = top; size > wrapFloor; --size) {
    std::vector<std::string> lines = linesAt(text, words, size, boxWidth);
    if (static_cast<int>(lines.size()) * text.lineSkip(size) <= boxHeight)
      return set(text, std::move(lines), size);
  }
  return set(text, linesAt(text, words, wrapFloor, boxWidth), wrapFloor);
}

}  // namespace platform::sdl
