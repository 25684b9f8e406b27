#pragma once
// The inputs a replay file carries, one table in ReplayInputs.cpp: each kind's words are checked
// when the file is read, and act on the game in their turn as the front door that recorded them
// acted. A new kind of input is one entry there and a line in docs/replay.md.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct ScreenShape;
}
namespace platform::sdl {
class CanvasInput;
}

namespace app {

class GameSession;
class ScenarioRunner;

// The screen's shape as an input: "screen WIDTH HEIGHT", whole screen units.
std::string screenWords(const engine::ScreenShape& shape);

// An object's name as one word of an input: in quotes, with \" and \\ inside.
std::string objectWord(std::string_view name);

// Throws std::invalid_argument, a message naming what is wrong, for words that are no input.
void checkReplayInput(std::string_view words, const std::vector<std::string>& sceneNames);

// Throws std::runtime_error when the running game has nothing the input names: the replay has
// parted from the recording.
// The window's inputs go into `canvas`, as the window's own events do.
void applyReplayInput(std::string_view words, GameSession& session, ScenarioRunner& runner,
                      platform::sdl::CanvasInput& canvas);

}  // namespace app
