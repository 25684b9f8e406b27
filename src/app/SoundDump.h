#pragma once
// `slapduel --dump-sounds DIR`: every sound of the bank as a 16-bit mono WAV file at the game's
// rate, at the level it plays at (every source plays at full volume, and the mix adds no gain
// of its own): the bank's sounds under their own names (a sound with several takes as its first),
// and the sound manager's clips again under the names of its fields.

#include <ostream>
#include <string>

namespace app {

// 0 when every file is written; 2, with a line on `errors` naming the folder or file, when not.
int dumpSounds(const std::string& folder, std::ostream& errors);

}  // namespace app
