#pragma once
// A fresh progress store file in a folder of its own, removed (with the database's side files)
// when the run ends.

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class TempStore {
 public:
  // The folder's name below the system's temporary folder; every try asks for a fresh one.
  using NameDraw = std::function<std::string()>;

  // A name no other run or store of this run has: the process id, a count and a random draw.
  TempStore();
  // Lets a test hand out names that collide.
  explicit TempStore(const NameDraw& drawName);
  ~TempStore();
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  std::filesystem::path file() const { return folder_ / "progress.db"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
