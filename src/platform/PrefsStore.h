#pragma once
// The game's progress on the device: a key-value store held in memory and saved to an SQLite file.
// Gets never touch the file (the duel reads "cash" every frame); save writes every value set
// since the last save in one durable transaction.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How the store is opened. The game keeps the defaults.
struct StoreOptions {
  // How long a write waits for another connection that holds the file's write lock before it fails
  // (then reported, with the values kept for the next write). Zero: it fails at once.
  std::chrono::milliseconds busyTimeout{500};
};

class PrefsStore {
 public:
  // Opens the store file, creating it when missing. A damaged file is moved aside with its side
  // files under a name of its own (never overwritten), a "STORE:" line names both, and the store
  // starts empty. Throws StoreError naming the file when it cannot be opened or created, or when
  // it is another program's database (then nothing in it changes, and no side file it did not have
  // is left beside it).
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& file, StoreOptions options = {});
  ~PrefsStore();  // does not save: the application decides when to
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A missing key gives the default. A value of another type that converts without loss ("1234",
  // 3.0 for an int) gives its number; any other value of another type read from the file gives the
  // default and is kept: one "STORE:" line, and sets of the key from then on stay in memory, so
  // a default never overwrites it on disk.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getText(std::string_view key, const std::string& defaultValue = {}) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setText(std::string_view key, std::string value);

  using Stored = std::variant<int, float, std::string>;
  // Every readable value, in the order of their keys: what a replay file starts the game from.
  std::vector<std::pair<std::string, Stored>> contents() const;

  // Never throws. A failed save logs a "STORE:" line, keeps the values for the next one and
  // returns false.
  bool save();
  // The end of a frame: every value set since the last write becomes durable in one transaction
  // (trace kind "flush"), so a killed game keeps what it had shown. Nothing set, nothing written.
  // Never throws; a failure logs one "STORE:" line until a write succeeds again.
  void flushChanges();

  const std::filesystem::path& file() const { return file_; }

  // Hears every write that made values durable (a save or a frame's flush), with the store's
  // file: a host whose files live in memory until it copies them out (the browser's) copies them
  // then. One for the process; returns the one it replaces.
  using WriteListener = std::function<void(const std::filesystem::path& file)>;
  static WriteListener setWriteListener(WriteListener listener);

  // The store the game's behaviours use: the installed context's (platform/Services.h). Without
  // one the process ends with a "STORE:" line rather than lose progress silently.
  static PrefsStore& active();

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  using Value = Stored;
  struct Entry {
    Value value;
    bool dirty = false;
    bool fromFile = false;  // as read at open, not set since
    bool readable = true;   // false: a value the store cannot hold (a blob, a 64-bit integer)
    mutable bool kept = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  PrefsStore(std::filesystem::path file, Database db, Values values);
  static std::unique_ptr<PrefsStore> openOnce(const std::filesystem::path& file, const StoreOptions& options);
  static std::unique_ptr<PrefsStore> openChecked(const std::filesystem::path& file,
                                                 const StoreOptions& options);

  const Entry* find(std::string_view key) const;
  void keep(std::string_view key, const Entry& entry, const char* wanted) const;
  void set(std::string_view key, Value value);
  bool writeChanges();
  bool writeDirty();
  bool writeEntry(const std::string& key, const Value& value);
  bool stepOnce(sqlite3_stmt* statement);
  void rollback();

  std::filesystem::path file_;
  Database db_;  // before the statements, so they are finalized first
  Statement begin_;
  Statement upsert_;
  Statement commit_;
  Statement rollback_;
  Values values_;
  std::size_t dirtyCount_ = 0;
  std::string lastError_;
  bool flushFailing_ = false;
};

}  // namespace platform
