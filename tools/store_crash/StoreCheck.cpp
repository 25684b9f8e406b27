#include "StoreCheck.h"

#include <sqlite3.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/PrefsStore.h"

namespace crash {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// SQLite's full integrity check, on a connection that leaves the -wal where it is for the game.
std::string integrityProblem(const fs::path& file) {
  sqlite3* db = nullptr;
  std::vector<std::string> answer;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return "SQLite cannot open it: " + message;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      answer.emplace_back(text ? text : "");
    }
  } else {
    answer.emplace_back(sqlite3_errmsg(db));
  }
  sqlite3_finalize(statement);
  sqlite3_close_v2(db);
  if (answer.size() == 1 && answer.front() == "ok") return {};
  return "integrity_check: " + (answer.empty() ? std::string("no answer") : answer.front());
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// SQLite's -wal: a 32-byte header, then frames of a 24-byte header and a page. The frames of the
// current log carry the header's salts; the last frame of each commit names the database size.
// Frames of the current log after its last commit frame (whole or cut) are a write the kill broke.
bool endsInCutWrite(const fs::path& wal) {
  std::ifstream in(wal, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 32 || (bigEndian(bytes, 0) & 0xfffffffe) != 0x377f0682) return false;
  const std::size_t frame = 24 + bigEndian(bytes, 8);
  const std::uint32_t salt1 = bigEndian(bytes, 16);
  const std::uint32_t salt2 = bigEndian(bytes, 20);
  bool committed = true;
  for (std::size_t at = 32; at + 24 <= bytes.size(); at += frame) {
    if (bigEndian(bytes, at + 8) != salt1 || bigEndian(bytes, at + 12) != salt2) break;
    committed = at + frame <= bytes.size() && bigEndian(bytes, at + 4) != 0;
  }
  return !committed;
}

}  // namespace

bool hasAsideFiles(const fs::path& store) {
  const std::string prefix = store.filename().string() + ".corrupt-";
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(store.parent_path(), ignored)) {
    if (entry.path().filename().string().starts_with(prefix)) return true;
  }
  return false;
}

StoreState checkStore(const fs::path& store, const fs::path& scratch) {
  StoreState state;
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path copy = scratch / store.filename();
  std::error_code missing;
  if (fs::exists(store)) fs::copy_file(store, copy);
  for (const char* suffix : kSideFiles) {
    if (fs::exists(withSuffix(store, suffix), missing))
      fs::copy_file(withSuffix(store, suffix), withSuffix(copy, suffix));
  }
  state.cutWrite = endsInCutWrite(withSuffix(store, "-wal"));
  if (!fs::exists(copy)) return state;  // killed before the store was made: nothing to lose yet

  state.problem = integrityProblem(copy);
  if (!state.problem.empty()) return state;
  try {
    auto opened = platform::PrefsStore::open(copy);
    state.cash = opened->getInt("cash", kNoCash);
  } catch (const std::exception& e) {
    state.problem = std::string("the game's store refuses it: ") + e.what();
    return state;
  }
  if (hasAsideFiles(copy)) state.problem = "the game's store found it damaged and moved it aside";
  return state;
}

}  // namespace crash
