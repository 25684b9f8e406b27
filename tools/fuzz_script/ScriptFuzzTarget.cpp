// The scenario script parser as a fuzz target (libFuzzer's entry point; fuzz_script's mutation loop
// calls the same one). What must hold for any bytes: the parser returns a script or refuses it with
// a ScriptError, whose message is one line that names a line of the input; nothing else escapes.
// Crashes, hangs and leaks are the sanitizers' and the driver's to catch.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/Script.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"

namespace {

const app::ScriptContext& context() {
  static const app::ScriptContext kContext = [] {
    registerGameTypes();
    app::ScriptContext made;
    for (const auto& entry : scenes::gameScenes()) made.sceneNames.push_back(entry.name);
    return made;
  }();
  return kContext;
}

// Lines as the parser counts them: each LF, CRLF or lone CR ends one.
int lineCount(const std::string& text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
  }
  return lines;
}

[[noreturn]] void finding(const char* what, const std::string& detail) {
  // The whole input goes to a file; a long message is cut here.
  std::fprintf(stderr, "fuzz_script: FINDING: %s: %.300s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    app::parseScript(text, context());
  } catch (const app::ScriptError& e) {
    const std::string message = e.what();
    const std::string prefix = "line " + std::to_string(e.line()) + ": ";
    if (!message.starts_with(prefix) || message.size() == prefix.size())
      finding("a refusal that does not name its line", message);
    if (e.line() < 1 || e.line() > lineCount(text))
      finding("a refusal naming a line the script lacks", message);
    if (message.find_first_of("\r\n") != std::string::npos)
      finding("a refusal of more than one line", message);
  } catch (const std::exception& e) {
    finding("an exception other than a script error (the game would exit 1, not 2)", e.what());
  } catch (...) {
    finding("something thrown that is not an exception", "");
  }
  return 0;
}
