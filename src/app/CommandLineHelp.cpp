// What --help and --version print; the options come from their table.
#include <algorithm>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/GameVersion.h"

namespace app {
namespace {

constexpr const char* kAbout =
    "slapduel: a 3D slap duel at a table. Hold the aim control, let go to slap; a knock-out wins\n"
    "the duel, and cash buys upgrades and characters. Progress is kept between runs.\n";

constexpr const char* kModes =
    "usage:\n"
    "  slapduel [--window] [OPTION...]          the game in a window (the default)\n"
    "  slapduel --autoplay [N] [OPTION...]      headless: the autoplayer plays N duels, with a\n"
    "                                           commentary (--trace: the raw trace)\n"
    "  slapduel --script FILE [OPTION...]       headless: the scenario runner plays FILE and\n"
    "                                           prints its trace (docs/scenario-runner.md)\n"
    "  slapduel --autoplay [N] --window         the autoplayer in a window\n"
    "  slapduel --dump-sounds DIR               every sound of the game as a WAV file in DIR\n";

constexpr const char* kControls =
    "in the window:\n"
    "  mouse or touch   hold the aim pad and let go to slap; click or tap the buttons\n"
    "  arrows or WASD   steer and drive on the driving stage\n"
    "  Escape           back (the device's back key)\n"
    "  F3               show or hide the frame times\n";

constexpr std::size_t kNameColumn = 26;

std::string modeList(unsigned modes) {
  if (modes == kEveryMode) return "every mode";
  std::string out;
  for (auto [mode, name] : {std::pair{kWindowMode, "window"}, std::pair{kAutoplayMode, "autoplay"},
                            std::pair{kScriptMode, "script"}, std::pair{kDumpMode, "sound dump"}}) {
    if ((modes & mode) == 0) continue;
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

// The option and its argument, its help beside them; its default and modes on the next line.
void appendOption(std::string& out, const Option& option) {
  const std::size_t start = out.size();
  out += "  ";
  if (!option.alias.empty()) {
    out += option.alias;
    out += ", ";
  }
  out += option.name;
  if (!option.argument.empty()) {
    out += ' ';
    out += option.argument;
  }
  out.append(std::max<std::size_t>(1, start + kNameColumn - std::min(out.size(), start + kNameColumn)), ' ');
  out += option.help;
  out += '\n';
  out.append(kNameColumn, ' ');
  out += '(';
  if (!option.fallback.empty()) {
    out += "default: ";
    out += option.fallback;
    out += "; ";
  }
  out += modeList(option.modes);
  out += ")\n";
}

}  // namespace

std::string helpText() {
  std::string out = std::string(kAbout) + "\n" + kModes + "\noptions:\n";
  for (const Option& option : options()) appendOption(out, option);
  return out + "\n" + kControls +
         "\nexit status: 0 done, 1 the game failed, 2 bad arguments or a bad script\n";
}

std::string versionText() { return "slapduel " + std::string(kGameVersion) + "\n"; }

}  // namespace app
