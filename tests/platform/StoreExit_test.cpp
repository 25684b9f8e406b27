// The game's exit status when its store lets it down: a store file it must not use, a save at
// exit that does not reach the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "PrefsStoreTesting.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"
#include "support/RunBinary.h"

namespace {

// The write lock of another connection: every write of the game's store fails, as on a full disk.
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

TEST(StoreExit, ASaveAtExitThatFailsEndsTheGameWithOneAndTheMessage) {
  platform::TempStore temp;
  platform::PrefsStore::open(temp.file())->save();
  WriteLock lock(temp.file());
  ASSERT_TRUE(lock.locked());
  // No frame runs, so only the save at exit tries to write.
  const auto result =
      test::runBinary({"--store", temp.file().string(), "--script", "-"}, "pref set cash int 5\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("STORE: saving 1 values to \"" + temp.file().string() + "\" failed"),
            std::string::npos)
      << result.err;
}

TEST(StoreExit, AStoreFileOfAnotherProgramEndsTheGameWithOneAndOneLine) {
  platform::TempStore temp;
  test::writeBytes(temp.file(), "");
  test::sqlRows(temp.file(), "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT)");
  const std::string before = test::readBytes(temp.file());
  const auto result =
      test::runBinary({"--store", temp.file().string(), "--script", "-"}, "pref set cash int 5\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("STORE: "), std::string::npos) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(test::readBytes(temp.file()), before);
}

}  // namespace
