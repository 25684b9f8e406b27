#pragma once
// The store's files on disk: a damaged database is moved aside with its side files, under a name
// of its own, so nothing of the player's progress is ever deleted.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// "name" in double quotes, for messages.
std::string quoted(const std::filesystem::path& file);
std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix);

// Renames the database and its -wal, -shm and -journal together to "FILE.corrupt-STAMP[-N]" and
// returns the new name of the database. Throws StoreError when it cannot, leaving the originals.
std::filesystem::path moveAside(const std::filesystem::path& file);

// The -wal and -shm missing beside a database before it is opened. Merely reading a database in
// WAL mode makes both; a refusal removes them again with removeMadeSideFiles (a -wal only while
// empty: one with writes in it is nobody's to delete).
std::vector<std::filesystem::path> missingSideFiles(const std::filesystem::path& file);
void removeMadeSideFiles(const std::vector<std::filesystem::path>& missing);

}  // namespace platform
