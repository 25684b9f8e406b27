#pragma once
// Runs a checked script against a game session: each command acts through reflection on the
// current scene, frames advance at 1/60 s, and the trace goes to the writer. The commands are
// one table in ScenarioRunner.cpp: a new command is one entry there, with its parse and its run.

#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "app/Script.h"

namespace engine {
class Behaviour;
class Scene;
}  // namespace engine
namespace platform {
class SimulatedAdNetwork;
}
namespace platform::sdl {
class TextRenderer;
}

namespace app {

class ScriptCamera;

class ScenarioRunner {
 public:
  // `ads` is the network the game's adverts are installed on; the `ads` command sets its mode.
  ScenarioRunner(GameSession& session, platform::SimulatedAdNetwork& ads);
  ~ScenarioRunner();

  // Returns at the script's end, at `quit`, or when the game quits. Throws ScriptError for a
  // line whose names do not resolve in the running game; that line has changed nothing.
  void run(const Script& script);

  // What the commands act on.
  GameSession& session() { return session_; }
  platform::SimulatedAdNetwork& ads() { return ads_; }
  // The first behaviour of the line's class on an active object of the current scene; throws
  // ScriptError when there is none.
  engine::Behaviour& behaviour(const Command& command) const;
  // For `get`: as behaviour(), else the first one on an inactive object of the current scene.
  engine::Behaviour& behaviourToRead(const Command& command) const;
  // Whole frames of 1/60 s; false once the game has quit.
  bool advance(long frames);
  // Paints the current scene into a PNG; the hidden window for it is made on the first call.
  // Throws ScriptError naming the line when there is no display with GL ES 3 or no file.
  void screenshot(const Command& command, const std::filesystem::path& file);
  // Traces where every shown widget of the current screen stands (kind `layout`), and the banner
  // while it shows. The font for it is opened on the first call; throws ScriptError without it.
  void layout(const Command& command);

 private:
  engine::Scene& current(const Command& command) const;  // throws ScriptError before a boot or load
  bool runLine(const Command& command);                  // false to end the script

  GameSession& session_;
  platform::SimulatedAdNetwork& ads_;
  std::unique_ptr<ScriptCamera> camera_;  // none until a script takes a screenshot
  // The faces texts are set in: none until a script asks for the layout.
  std::unique_ptr<platform::sdl::TextRenderer> font_, displayFont_;
};

}  // namespace app
