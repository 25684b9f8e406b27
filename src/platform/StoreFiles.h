#pragma once
// The store's files on disk: a damaged database is moved aside with its side files, under a name
// of its own, so nothing of the player's progress is ever deleted.

#include <filesystem>
#include <string>

namespace platform {

// "name" in double quotes, for messages.
std::string quoted(const std::filesystem::path& file);
std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix);

// Renames the database and its -wal, -shm and -journal together to "FILE.corrupt-STAMP[-N]" and
// returns the new name of the database. Throws StoreError when it cannot, leaving the originals.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace platform
