#include "app/SoundDump.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/sdl/SoundBank.h"
#include "scenes/kit/SoundKit.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::sdl::kGameSampleRate;

bool write(const fs::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int dumpSounds(const std::string& folder, std::ostream& errors) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) {
    errors << "slapduel: --dump-sounds: cannot make the folder \"" << folder << "\"\n";
    return 2;
  }
  std::map<std::string_view, std::vector<unsigned char>> wavs;
  for (const platform::sdl::BankSound& sound : platform::sdl::bankSounds())
    wavs[sound.name] =
        platform::sdl::wavOf(platform::sdl::bankSamples(sound, kGameSampleRate), kGameSampleRate);
  std::vector<std::pair<std::string, const std::vector<unsigned char>*>> files;
  files.reserve(wavs.size() + scenes::managerClips().size());
  for (const auto& [name, wav] : wavs) files.emplace_back(std::string(name), &wav);
  for (const scenes::ManagerClip& clip : scenes::managerClips())
    files.emplace_back(std::string(clip.field), &wavs.at(clip.clip));
  for (const auto& [name, wav] : files) {
    const fs::path file = fs::path(folder) / (name + ".wav");
    if (!write(file, *wav)) {
      errors << "slapduel: --dump-sounds: cannot write " << file.string() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace app
