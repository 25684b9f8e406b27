#pragma once
// Shared by the progress store tests: file bytes, and a look at the database from outside the
// store.

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace test {

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files a damaged store was moved to, without their side files.
inline std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& storeFile) {
  std::vector<std::filesystem::path> found;
  const std::string prefix = storeFile.filename().string() + ".corrupt-";
  for (const auto& entry : std::filesystem::directory_iterator(storeFile.parent_path())) {
    const std::string name = entry.path().filename().string();
    const bool sideFile = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.rfind(prefix, 0) == 0 && !sideFile) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Runs one statement on a connection of its own and returns the first column of every row.
inline std::vector<std::string> sqlRows(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text ? text : "");
      }
    } else {
      rows.emplace_back(std::string("error: ") + sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
  } else {
    rows.emplace_back(std::string("error: ") + sqlite3_errmsg(db));
  }
  sqlite3_close_v2(db);
  return rows;
}

// Another connection holding the write lock makes every write of the store fail with BUSY, as on a full disk.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  bool locked() const { return locked_; }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

}  // namespace test
