#pragma once
// The screenshots a runner script takes: the script's `screenshot` line for each, their pictures
// read back in the order asked for, and the files removed with the test.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/PngWriter.h"
#include "window/PngRead.h"

namespace test {

class ScriptShots {
 public:
  // `kind` keeps different tests' files apart in the temporary folder.
  explicit ScriptShots(std::string kind) : kind_(std::move(kind)) {}
  ~ScriptShots() {
    for (const std::filesystem::path& file : files_) std::filesystem::remove(file);
  }
  ScriptShots(const ScriptShots&) = delete;
  ScriptShots& operator=(const ScriptShots&) = delete;

  std::string line(const std::string& name) {
    std::string file = "slapduel-" + kind_ + "-shot-" + std::to_string(getpid()) + "-";
    file += name;
    files_.push_back(std::filesystem::temp_directory_path() / file);
    return "screenshot \"" + files_.back().string() + "\"\n";
  }
  platform::sdl::RgbImage picture(std::size_t index) const { return readPng(files_[index]); }

 private:
  std::string kind_;
  std::vector<std::filesystem::path> files_;
};

}  // namespace test
