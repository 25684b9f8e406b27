#pragma once
// What a killed game left in its store folder, looked at on a copy: the next run of the game gets
// the folder exactly as the kill left it.

#include <climits>
#include <filesystem>
#include <string>

namespace crash {

constexpr int kNoCash = INT_MIN;  // the store holds no "cash"

struct StoreState {
  std::string problem;  // empty: SQLite's integrity check is ok and the game's store opens it
  int cash = kNoCash;
  bool cutWrite = false;  // the kill came between the frames of one commit: in the middle of a write
};

// Copies the store and its side files into `scratch` and checks the copy.
StoreState checkStore(const std::filesystem::path& store, const std::filesystem::path& scratch);

// Files the game moved aside as damaged, in the store's folder.
bool hasAsideFiles(const std::filesystem::path& store);

}  // namespace crash
