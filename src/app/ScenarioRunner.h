#pragma once
// Runs a checked script against a game session: each command acts through reflection on the
// current scene, frames advance at 1/60 s, and the trace goes to the writer.

#include "app/GameSession.h"
#include "app/Script.h"

namespace engine {
class Behaviour;
}

namespace app {

class ScenarioRunner {
 public:
  explicit ScenarioRunner(GameSession& session) : session_(session) {}

  // Returns at the script's end, at `quit`, or when the game quits. Throws ScriptError for a
  // line whose names do not resolve in the running game; that line has changed nothing.
  void run(const Script& script);

 private:
  bool execute(const Command& command);  // false ends the script
  bool advance(long frames);
  engine::Behaviour& behaviour(const Command& command) const;
  void call(const Command& command);
  void set(const Command& command);
  void setX(const Command& command);
  void get(const Command& command);
  void play(const Command& command);
  void pref(const Command& command);
  void touch(const Command& command);

  GameSession& session_;
};

}  // namespace app
