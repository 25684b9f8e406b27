#pragma once
// Breaking a text into lines by words: as few lines as its box's width allows, then the lines
// evened out (the narrowest width that still takes that many), so no line starts with a space and
// no word is left alone on a last line while the lines above have room to give it company. A
// newline in the text always breaks; a word wider than the box has a line of its own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using MeasureLine = std::function<float(std::string_view)>;

std::vector<std::string> breakLines(std::string_view text, float width, const MeasureLine& measure);

}  // namespace engine
