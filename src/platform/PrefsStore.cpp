#include "platform/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Trace.h"
#include "engine/compat/CharConv.h"
#include "platform/Services.h"
#include "platform/StoreFiles.h"

namespace platform {
namespace {

using std::filesystem::path;
using StoredValue = std::variant<int, float, std::string>;

constexpr int kSchemaVersion = 1;

// No declared type on value: SQLite keeps each value as bound, so 100.0f stays a float.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
// The same table as SQLite writes it down in the schema.
constexpr const char* kTableAsStored =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Thrown while opening when SQLite says the file is damaged; the store then starts afresh.
struct Damaged {
  std::string reason;
};

// Thrown while opening for another program's database (or a newer game's); it is refused whole.
struct Foreign {
  std::string message;
};

// SQLite's own reasons may span lines ("*** in database main ***\n..."); a report is one line.
std::string oneLine(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      if (!result.empty() && !result.ends_with("; ")) result += "; ";
    } else {
      result += c;
    }
  }
  if (result.ends_with("; ")) result.resize(result.size() - 2);
  return result;
}

PrefsStore::WriteListener& writeListener() {
  static PrefsStore::WriteListener listener;
  return listener;
}

void report(const std::string& text) {
  const std::string line = oneLine(text);
  std::fprintf(stderr, "%s\n", line.c_str());
  engine::Debug::log(line);
}

// Only these mean the bytes are bad. Busy, I/O, full or read-only files hold good progress.
bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

class Connection {
 public:
  Connection(sqlite3* db, const path& file) : db_(db), file_(file) {}

  void check(int rc, const char* what) const {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    const std::string message = sqlite3_errmsg(db_);
    if (isDamage(rc)) throw Damaged{message};
    throw StoreError("STORE: cannot " + std::string(what) + " " + quoted(file_) + ": " + message);
  }

  void exec(const char* sql, const char* what) const {
    check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), what);
  }

  sqlite3_stmt* prepare(const char* sql, const char* what) const {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) sqlite3_finalize(statement);
    check(rc, what);
    return statement;
  }

  template <typename OnRow>
  void query(const char* sql, const char* what, OnRow onRow) const {
    sqlite3_stmt* statement = prepare(sql, what);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    sqlite3_finalize(statement);
    check(rc, what);
  }

  int queryInt(const char* sql, const char* what) const {
    int result = 0;
    query(sql, what, [&](sqlite3_stmt* row) { result = sqlite3_column_int(row, 0); });
    return result;
  }

  std::string queryText(const char* sql, const char* what) const {
    std::string result;
    query(sql, what, [&](sqlite3_stmt* row) { result = columnText(row, 0); });
    return result;
  }

  static std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
  }

 private:
  sqlite3* db_;
  const path& file_;
};

sqlite3* openFile(const path& file) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw StoreError("STORE: cannot open " + quoted(file) + ": " + message);
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close_v2(db);
    throw StoreError("STORE: cannot write " + quoted(file) + ": the file or its folder is read-only");
  }
  // Closing would otherwise fold the -wal into the file and delete it: a damaged store must move
  // aside as it was found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return db;
}

// Checked before anything writes to the file, so a damaged file is moved aside byte for byte.
void checkIntegrity(const Connection& c) {
  std::vector<std::string> problems;
  c.query("PRAGMA quick_check(10)", "check",
          [&](sqlite3_stmt* row) { problems.push_back(Connection::columnText(row, 0)); });
  if (problems.size() == 1 && problems.front() == "ok") return;
  if (problems.empty()) throw Damaged{"integrity check gave no answer"};
  // The answer opens with a "*** in database main ***" line; the first problem says more.
  std::string reason = problems.front();
  if (reason.starts_with("***")) {
    const std::size_t next = reason.find('\n');
    if (next != std::string::npos) reason.erase(0, next + 1);
  }
  throw Damaged{oneLine(reason.substr(0, reason.find('\n')))};
}

// Ours is a fresh file or our one table at a version we know; anything else is some other
// program's data, and nothing of it may change, not even its journal mode.
void checkOwnership(const Connection& c, const path& file) {
  const int version = c.queryInt("PRAGMA user_version", "read");
  if (version > kSchemaVersion) {
    throw Foreign{"STORE: " + quoted(file) + " was written by a newer version of the game (schema " +
                  std::to_string(version) + ", this one knows " + std::to_string(kSchemaVersion) + ")"};
  }
  std::string foreign;
  int objects = 0;
  c.query("SELECT type, name, sql FROM sqlite_schema", "read", [&](sqlite3_stmt* row) {
    ++objects;
    const std::string name = Connection::columnText(row, 1);
    if (name == "prefs" && Connection::columnText(row, 2) != kTableAsStored) {
      foreign = "its \"prefs\" table is not the game's";
    } else if (name != "prefs" && foreign.empty()) {
      foreign = "it holds " + Connection::columnText(row, 0) + " \"" + name + "\"";
    }
  });
  if (foreign.empty() && objects == 0 && version != 0) foreign = "it has no \"prefs\" table";
  if (foreign.empty()) return;
  throw Foreign{oneLine("STORE: " + quoted(file) + " is not a progress store of the game (" + foreign +
                        "); left it untouched")};
}

void configure(sqlite3* db, const Connection& c, const path& file, const StoreOptions& options) {
  sqlite3_busy_timeout(db, static_cast<int>(options.busyTimeout.count()));
  // Per connection: a committed save then survives power loss, not only a crash.
  c.exec("PRAGMA synchronous = FULL", "configure");
  checkIntegrity(c);
  checkOwnership(c, file);
  const std::string mode = c.queryText("PRAGMA journal_mode = WAL", "configure");
  if (mode != "wal") report("STORE: " + quoted(file) + " keeps journal mode \"" + mode + "\" (WAL refused)");
}

// After checkOwnership: the version is one this game knows.
void ensureSchema(const Connection& c) {
  if (c.queryInt("PRAGMA user_version", "read") >= kSchemaVersion) return;
  const std::string create = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                             "PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
  c.exec(create.c_str(), "create");
}

// A NaN float is stored by SQLite as NULL, so NULL reads back as NaN.
std::optional<StoredValue> readValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row, column);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
      return StoredValue{static_cast<int>(value)};
    }
    case SQLITE_FLOAT:
      return StoredValue{static_cast<float>(sqlite3_column_double(row, column))};
    case SQLITE_TEXT:
      return StoredValue{Connection::columnText(row, column)};
    case SQLITE_NULL:
      return StoredValue{std::numeric_limits<float>::quiet_NaN()};
    default:
      return {};
  }
}

int bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *i);
  if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *f);
  const auto& text = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Lossless only: 3.0 and "1234" are whole numbers, 2.5 and "12abc" are not.
std::optional<int> wholeNumber(double value) {
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return {};
  if (value != std::trunc(value)) return {};
  return static_cast<int>(value);
}

std::optional<int> asInt(const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) return wholeNumber(*f);
  const auto& text = std::get<std::string>(value);
  double number = 0.0;
  const auto [end, error] = engine::compat::fromChars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return wholeNumber(number);
}

std::optional<float> asFloat(const StoredValue& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  if (const int* i = std::get_if<int>(&value)) {
    const float f = static_cast<float>(*i);
    if (static_cast<double>(f) != static_cast<double>(*i)) return {};
    return f;
  }
  const auto& text = std::get<std::string>(value);
  float number = 0.0f;
  const auto [end, error] = engine::compat::fromChars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
    return {};
  return number;
}

std::string shown(const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return engine::toText(*i);
  if (const float* f = std::get_if<float>(&value)) return engine::toText(*f);
  return std::get<std::string>(value);
}

std::string describe(const StoredValue& value) {
  if (std::holds_alternative<int>(value)) return "the int " + shown(value);
  if (std::holds_alternative<float>(value)) return "the float " + shown(value);
  return "the text '" + shown(value) + "'";
}

}  // namespace

void PrefsStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void PrefsStore::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<PrefsStore> PrefsStore::open(const path& file, StoreOptions options) {
  std::string reason;
  try {
    return openOnce(file, options);
  } catch (const Damaged& damage) {
    reason = damage.reason;
  }
  const path aside = moveAside(file);
  report("STORE: " + quoted(file) + " is damaged (" + reason + "); moved it to " + quoted(aside) +
         " and started a fresh store");
  try {
    return openOnce(file, options);
  } catch (const Damaged& damage) {
    throw StoreError(oneLine("STORE: a fresh " + quoted(file) + " reads as damaged: " + damage.reason));
  }
}

std::unique_ptr<PrefsStore> PrefsStore::openOnce(const path& file, const StoreOptions& options) {
  const std::vector<path> missing = missingSideFiles(file);
  try {
    return openChecked(file, options);
  } catch (const Foreign& foreign) {
    // The connection has closed; the folder is left as it was found. Only here: after any other
    // failure a side file made meanwhile may be another game's, in use.
    removeMadeSideFiles(missing);
    throw StoreError(foreign.message);
  }
}

std::unique_ptr<PrefsStore> PrefsStore::openChecked(const path& file, const StoreOptions& options) {
  Database db(openFile(file));
  const Connection c(db.get(), file);
  configure(db.get(), c, file, options);
  ensureSchema(c);

  Values values;
  c.query("SELECT key, value FROM prefs", "read", [&](sqlite3_stmt* row) {
    std::string key = Connection::columnText(row, 0);
    if (auto value = readValue(row, 1)) {
      values.emplace(std::move(key), Entry{.value = std::move(*value), .fromFile = true});
    } else {
      // Held as unreadable and kept, so no set of the game replaces it.
      values.emplace(key, Entry{.value = 0, .fromFile = true, .readable = false, .kept = true});
      report("STORE: " + quoted(file) + " holds a value of \"" + key +
             "\" the game cannot read; left as it is");
    }
  });
  std::unique_ptr<PrefsStore> store(new PrefsStore(file, std::move(db), std::move(values)));
  // Found sound: closing may fold the -wal into the file again.
  sqlite3_db_config(store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return store;
}

PrefsStore::PrefsStore(path file, Database db, Values values)
    : file_(std::move(file)), db_(std::move(db)), values_(std::move(values)) {
  const Connection c(db_.get(), file_);
  begin_.reset(c.prepare("BEGIN IMMEDIATE", "prepare"));
  upsert_.reset(c.prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", "prepare"));
  commit_.reset(c.prepare("COMMIT", "prepare"));
  rollback_.reset(c.prepare("ROLLBACK", "prepare"));
}

PrefsStore::~PrefsStore() { ServicesScope::forget(*this); }

std::vector<std::pair<std::string, PrefsStore::Stored>> PrefsStore::contents() const {
  std::vector<std::pair<std::string, Stored>> all;
  for (const auto& [key, entry] : values_) {
    if (entry.readable) all.emplace_back(key, entry.value);
  }
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return all;
}

const PrefsStore::Entry* PrefsStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() || !it->second.readable ? nullptr : &it->second;
}

// Only a value from the file is kept: one the game set itself is the game's to change.
void PrefsStore::keep(std::string_view key, const Entry& entry, const char* wanted) const {
  if (!entry.fromFile || entry.kept) return;
  entry.kept = true;
  report("STORE: " + quoted(file_) + " holds \"" + std::string(key) + "\" as " + describe(entry.value) +
         ", not " + wanted + "; read as the default and left as it is");
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
  const Entry* entry = find(key);
  if (!entry) return defaultValue;
  if (const auto value = asInt(entry->value)) return *value;
  keep(key, *entry, "an int");
  return defaultValue;
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
  const Entry* entry = find(key);
  if (!entry) return defaultValue;
  if (const auto value = asFloat(entry->value)) return *value;
  keep(key, *entry, "a float");
  return defaultValue;
}

std::string PrefsStore::getText(std::string_view key, const std::string& defaultValue) const {
  const Entry* entry = find(key);
  if (!entry) return defaultValue;
  if (const auto* value = std::get_if<std::string>(&entry->value)) return *value;
  keep(key, *entry, "a text");
  return defaultValue;
}

void PrefsStore::setInt(std::string_view key, int value) { set(key, value); }

void PrefsStore::setFloat(std::string_view key, float value) { set(key, value); }

void PrefsStore::setText(std::string_view key, std::string value) { set(key, std::move(value)); }

void PrefsStore::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
  Entry& entry = it->second;
  entry.value = std::move(value);
  entry.readable = true;
  if (entry.kept) {
    // The run sees its own value; the file keeps the one it held.
    engine::trace("pref", it->first + "=" + shown(entry.value));
    return;
  }
  entry.fromFile = false;
  if (!entry.dirty) {
    entry.dirty = true;
    ++dirtyCount_;
  }
  engine::trace("pref", it->first + "=" + shown(entry.value));
}

bool PrefsStore::save() {
  if (dirtyCount_ > 0 && !writeChanges()) {
    report("STORE: saving " + std::to_string(dirtyCount_) + " values to " + quoted(file_) + " failed (" +
           lastError_ + "); they stay in memory for the next save");
    return false;
  }
  engine::trace("save", "");
  return true;
}

void PrefsStore::flushChanges() {
  if (dirtyCount_ == 0) return;
  if (!writeChanges()) {
    // Every frame tries again; one line for the whole stretch of failures.
    if (!flushFailing_) {
      report("STORE: writing " + std::to_string(dirtyCount_) + " changed values to " + quoted(file_) +
             " failed (" + lastError_ + "); trying again every frame");
    }
    flushFailing_ = true;
    return;
  }
  engine::trace("flush", "");
}

bool PrefsStore::writeChanges() {
  if (!writeDirty()) return false;
  for (auto& [key, entry] : values_) entry.dirty = false;
  dirtyCount_ = 0;
  flushFailing_ = false;
  if (writeListener()) writeListener()(file_);
  return true;
}

PrefsStore::WriteListener PrefsStore::setWriteListener(WriteListener listener) {
  return std::exchange(writeListener(), std::move(listener));
}

bool PrefsStore::writeDirty() {
  if (!stepOnce(begin_.get())) return false;
  for (const auto& [key, entry] : values_) {
    if (entry.dirty && !writeEntry(key, entry.value)) {
      rollback();
      return false;
    }
  }
  if (stepOnce(commit_.get())) return true;
  rollback();
  return false;
}

bool PrefsStore::writeEntry(const std::string& key, const Value& value) {
  sqlite3_stmt* statement = upsert_.get();
  const bool bound =
      sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
      bindValue(statement, 2, value) == SQLITE_OK;
  if (!bound) lastError_ = sqlite3_errmsg(db_.get());
  const bool written = bound && stepOnce(statement);
  sqlite3_clear_bindings(statement);
  return written;
}

bool PrefsStore::stepOnce(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

// A failed statement may already have ended the transaction; a second rollback would only fail.
void PrefsStore::rollback() {
  if (sqlite3_get_autocommit(db_.get())) return;
  sqlite3_step(rollback_.get());
  sqlite3_reset(rollback_.get());
}

PrefsStore& PrefsStore::active() {
  PrefsStore* store = services().store;
  if (!store) {
    std::fputs("STORE: no progress store is installed\n", stderr);
    std::abort();
  }
  return *store;
}

}  // namespace platform
