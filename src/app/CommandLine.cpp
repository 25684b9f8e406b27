#include "app/CommandLine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace app {

const char* const kUsage = "slapduel --help lists the modes and options\n";

namespace {

const Option* find(std::string_view arg) {
  for (const Option& option : options()) {
    if (arg == option.name || (!option.alias.empty() && arg == option.alias)) return &option;
  }
  return nullptr;
}

// A script asks for the runner; a window-only option for the window; a count of duels alone for
// the headless autoplay; nothing at all for the window.
Mode modeOf(const CommandLine& line) {
  if (line.dumpSounds) return kDumpMode;
  if (line.script) return kScriptMode;
  if (line.window || line.screenshot || line.fpsLog || line.scene) return kWindowMode;
  return line.autoplayDuels ? kAutoplayMode : kWindowMode;
}

const char* nameOf(Mode mode) {
  switch (mode) {
    case kWindowMode:
      return "the game in a window";
    case kAutoplayMode:
      return "the headless autoplay";
    case kDumpMode:
      return "the sound dump";
    default:
      return "the script runner";
  }
}

void checkModes(const CommandLine& line, const std::vector<const Option*>& given) {
  const Mode mode = modeOf(line);
  for (const Option* option : given) {
    if ((option->modes & mode) == 0)
      throw UsageError(std::string(option->name) + " has no place in " + nameOf(mode));
  }
  if (line.screenshot.has_value() != line.screenshotAfter.has_value())
    throw UsageError("--screenshot and --after go together");
  if (line.scene && line.autoplayDuels)
    throw UsageError("--autoplay starts from the splash screen: it excludes --scene");
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The folder a file goes into, "." for a bare name.
fs::path folderOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Asks for permission without opening or creating the file, so a refused run leaves nothing
// behind. The error_code overloads make a failed lookup answer false instead of throwing a
// filesystem error in place of a UsageError.
void checkWritable(const std::string& flag, const std::string& file) {
  std::error_code error;
  if (file.empty() || fs::is_directory(file, error))
    throw UsageError(flag + " needs a file name, not \"" + file + "\"");
  const fs::path folder = folderOf(file);
  if (!fs::is_directory(folder, error))
    throw UsageError("no folder \"" + folder.string() + "\" for " + flag + " " + file);
  const bool exists = fs::exists(file, error);
  // An existing file needs write permission of its own, while a new one needs it on the folder
  // that will hold it.
  if (access((exists ? fs::path(file) : folder).c_str(), W_OK) != 0)
    throw UsageError("cannot write " + flag + " " + file + ": " +
                     (exists ? "the file is read-only" : "the folder is read-only"));
}

}  // namespace

// Stops at the first problem found. A store file that does not exist yet passes as long as its
// folder does; a bare "save.db" is looked for in ".".
void checkFiles(const CommandLine& line) {
  std::error_code error;
  if (line.script && *line.script != "-" && fs::is_directory(*line.script, error))
    throw UsageError("--script " + *line.script + " is a folder, not a script file");
  if (line.store) {
    if (line.store->empty()) throw UsageError("--store needs a database file, not an empty path");
    if (fs::is_directory(*line.store, error))
      throw UsageError("--store " + *line.store + " is a folder, not a database file");
    if (!fs::is_directory(folderOf(*line.store), error))
      throw UsageError("no folder \"" + folderOf(*line.store).string() + "\" for --store " + *line.store);
  }
  if (line.screenshot) checkWritable("--screenshot", *line.screenshot);
  if (line.fpsLog) checkWritable("--fps-log", *line.fpsLog);
}

void checkDisplay(const CommandLine& line) {
  // A screenshot run ends by itself, and SDL's fallback drivers can still paint its picture.
  if (!line.window || line.screenshot) return;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as missing.
    if (value && *value) return;
  }
  throw UsageError(
      "no display for the game's window (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset): use "
      "--autoplay or --script to run without one");
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::vector<const Option*> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = find(arg);
    if (!option) throw UsageError("unknown argument \"" + arg + "\"");
    std::optional<std::string> value;
    if (option->argument.starts_with('[')) {
      if (i + 1 < args.size() && !args[i + 1].starts_with("--") && !find(args[i + 1])) value = args[++i];
    } else if (!option->argument.empty()) {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      value = args[++i];
    }
    option->read(line, value);
    given.push_back(option);
  }
  if (line.help || line.version) return line;
  checkModes(line, given);
  line.window = modeOf(line) == kWindowMode;
  return line;
}

}  // namespace app
