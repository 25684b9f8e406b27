#pragma once
// A fresh progress store file in a folder of its own, removed (with the database's side files)
// when the run ends.

#include <filesystem>

namespace platform {

class TempStore {
 public:
  TempStore();
  ~TempStore();
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  std::filesystem::path file() const { return folder_ / "progress.db"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
