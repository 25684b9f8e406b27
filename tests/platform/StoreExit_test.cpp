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

TEST(StoreExit, ASaveAtExitThatFailsEndsTheGameWithOneAndTheMessage) {
  platform::TempStore temp;
  platform::PrefsStore::open(temp.file())->save();
  test::WriteLock lock(temp.file());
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
