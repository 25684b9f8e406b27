/*
 * Gives the progress store files it cannot use as they are and checks both its answer and what is
 * left on disk. Bytes that are no sound database must be moved to an aside file while a fresh
 * store opens in their place. A path that cannot be opened, a store with a higher version and
 * databases of other programs must end in a StoreError and stay as they were. The byte makers
 * below build the damaged contents, some of them by first filling a real store at the same path,
 * and the fixture supplies that path and the trace that the log checks read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PrefsStoreTesting.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"
#include "support/TraceRecorder.h"

namespace {

using platform::PrefsStore;
using platform::StoreError;

std::string quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

std::string garbage(std::size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A real store of many pages of 4096 bytes.
std::string filledDatabase(const std::filesystem::path& file) {
  {
    auto store = PrefsStore::open(file);
    // 300 texts of 200 characters are 60000 bytes, at least 15 pages of 4096, so the makers below
    // have whole pages to cut off or scramble.
    for (int i = 0; i < 300; ++i)
      store->setText(std::string("k").append(std::to_string(i)), std::string(200, 'v'));
    store->save();
  }
  // The block above has closed the store by now. Read while it was open, the file could lack
  // changes that SQLite still held in a side file.
  return test::readBytes(file);
}

// Cut short: its first pages still read as a database.
std::string truncatedDatabase(const std::filesystem::path& file) {
  // Keeps bytes 0 to 8191, the first two pages, so the database header is intact while later pages
  // that it counts are gone.
  return filledDatabase(file).substr(0, 2 * 4096);
}

// The table's first page scrambled: SQLite's integrity check answers over several lines.
std::string scrambledTablePage(const std::filesystem::path& file) {
  std::string bytes = filledDatabase(file);
  // Page one ends at byte 4095, so this changes the first four bytes of page two, where SQLite
  // keeps the page type. XOR with a non-zero value changes each byte for certain, and the header
  // in page one still looks like a database.
  for (std::size_t i = 4096; i < 4096 + 4; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
  return bytes;
}

struct DamageCase {
  const char* name;
  // Takes the store's path because some makers build a real store there; the test then overwrites
  // that file with the bytes returned.
  std::function<std::string(const std::filesystem::path&)> bytes;
};

const DamageCase kDamage[] = {
    {"garbage bytes", [](const auto&) { return garbage(8192); }},
    {"a text file", [](const auto&) { return std::string("cash=100\nSound=1\nviberation=1\n"); }},
    {"a truncated database", truncatedDatabase},
    {"a scrambled table page", scrambledTablePage},
};

class PrefsStoreDamageTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return temp_.file(); }

  platform::TempStore temp_;
  test::TraceRecorder trace_;
};

TEST_F(PrefsStoreDamageTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  for (const DamageCase& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    const std::string original = damage.bytes(file());
    test::writeBytes(file(), original);
    // Making the bytes may have opened and saved a real store; its trace lines must not count
    // towards the single log line expected below.
    trace_.clear();
    ::testing::internal::CaptureStderr();
    auto store = PrefsStore::open(file());
    const std::string err = ::testing::internal::GetCapturedStderr();

    const auto asides = test::asideFiles(file());
    ASSERT_EQ(asides.size(), 1u);
    EXPECT_EQ(test::readBytes(asides[0]), original);
    const auto logs = trace_.linesOf({"log"});
    ASSERT_EQ(logs.size(), 1u);
    // One newline means one line, also for the scrambled page, where SQLite's own answer has
    // several and has to be folded into one.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(logs[0].find('\n'), std::string::npos) << logs[0];
    // The trace and stderr must both name the damaged file and the place it went to, or the old
    // progress could not be found again.
    for (const std::string& message : {logs[0], err}) {
      EXPECT_NE(message.find("STORE: "), std::string::npos) << message;
      EXPECT_NE(message.find(quoted(file())), std::string::npos) << message;
      EXPECT_NE(message.find(quoted(asides[0])), std::string::npos) << message;
    }

    // The truncated and scrambled cases come from a store that did hold k0, so the default shows
    // that nothing was carried over from the damaged file.
    EXPECT_EQ(store->getText("k0", "none"), "none");
    store->setInt("cash", 55);
    store->save();
    // Closes the store first, so the value read next comes from the file; the reopen must also
    // find a sound store and add no second aside.
    store.reset();
    EXPECT_EQ(PrefsStore::open(file())->getInt("cash"), 55);
    EXPECT_EQ(test::asideFiles(file()).size(), 1u);
    // Lets the next case expect exactly one aside again. The fresh store stays at the path, and
    // the next case builds on it or overwrites it.
    std::filesystem::remove(asides[0]);
  }
}

TEST_F(PrefsStoreDamageTest, SideFilesMoveWithTheirDatabaseUnchanged) {
  test::writeBytes(file(), "not a database");
  test::writeBytes(file().string() + "-wal", "the wal");
  test::writeBytes(file().string() + "-shm", "the shm");
  testing::internal::CaptureStderr();
  // The returned store is dropped at once, so it is closed before the files are looked at.
  PrefsStore::open(file());
  testing::internal::GetCapturedStderr();

  const auto asides = test::asideFiles(file());
  ASSERT_EQ(asides.size(), 1u);
  // A -wal can hold changes that the main file lacks, so it has to follow its database under the
  // matching name, not stay beside the fresh store.
  EXPECT_EQ(test::readBytes(asides[0].string() + "-wal"), "the wal");
  // SQLite rebuilds the shared-memory index as it reads, so only its place is checked.
  EXPECT_TRUE(std::filesystem::exists(asides[0].string() + "-shm"));
}

TEST_F(PrefsStoreDamageTest, EachDamagedFileKeepsANameOfItsOwn) {
  // Back to back, so both usually fall in the same second.
  const std::vector<std::string> originals = {"first damaged file", "second damaged file", "third"};
  testing::internal::CaptureStderr();
  for (const std::string& bytes : originals) {
    test::writeBytes(file(), bytes);
    // Leaves a fresh store at the path, which the next round overwrites with new damage.
    PrefsStore::open(file());
  }
  testing::internal::GetCapturedStderr();

  std::vector<std::string> kept;
  for (const auto& aside : test::asideFiles(file())) kept.push_back(test::readBytes(aside));
  // Aside files come sorted by name, which need not be the order they were made in, so contents
  // are compared sorted. A reused name would replace an earlier file and leave fewer than three.
  std::sort(kept.begin(), kept.end());
  auto expected = originals;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

TEST_F(PrefsStoreDamageTest, AnEmptyFileIsAnEmptyStore) {
  // SQLite takes a file of zero bytes for a valid empty database, so this is neither damage nor
  // worth a log line.
  test::writeBytes(file(), "");
  auto store = PrefsStore::open(file());
  EXPECT_TRUE(test::asideFiles(file()).empty());
  EXPECT_TRUE(trace_.linesOf({"log"}).empty());
  store->setFloat("handPower", 10.0f);
  store->save();
  store.reset();
  EXPECT_EQ(PrefsStore::open(file())->getFloat("handPower"), 10.0f);
}

TEST_F(PrefsStoreDamageTest, AFileThatCannotBeOpenedThrowsAndKeepsEverything) {
  const std::filesystem::path folderInTheWay = file();
  std::filesystem::create_directory(folderInTheWay);
  test::writeBytes(folderInTheWay / "keep", "kept");
  // Neither path can be opened as a file: the first has no parent folder, the second is itself a
  // folder. Moving that folder aside as if it were damaged would take the file inside with it.
  const std::filesystem::path paths[] = {file().parent_path() / "missing" / "progress.db", folderInTheWay};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.string());
    try {
      PrefsStore::open(path);
      // Records a failure without throwing, so the handler below does not catch it and the loop
      // goes on to the next path.
      ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("STORE: ")) << message;
      EXPECT_NE(message.find(quoted(path)), std::string::npos) << message;
    }
  }
  EXPECT_EQ(test::readBytes(folderInTheWay / "keep"), "kept");
  EXPECT_TRUE(test::asideFiles(file()).empty());
}

TEST_F(PrefsStoreDamageTest, AStoreFromANewerGameIsLeftUntouched) {
  {
    auto store = PrefsStore::open(file());
    store->setInt("cash", 7);
    store->save();
  }
  test::sqlRows(file(), "PRAGMA user_version = 2");
  // Read after sqlRows has closed its connection, so the raised version is already part of the
  // bytes compared.
  const std::string before = test::readBytes(file());
  EXPECT_THROW(PrefsStore::open(file()), StoreError);
  EXPECT_EQ(test::readBytes(file()), before);
  EXPECT_TRUE(test::asideFiles(file()).empty());
}

// Files that are SQLite databases of some other program: the store refuses each in one line and
// changes none of their bytes, nor adds side files beside them.
TEST_F(PrefsStoreDamageTest, AnotherProgramsDatabaseIsRefusedAndLeftUntouched) {
  const struct {
    const char* name;
    std::vector<const char*> sql;
  } kForeign[] = {
      {"a table of its own", {"CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT)"}},
      {"a prefs table of another shape",
       {"CREATE TABLE prefs (id INTEGER PRIMARY KEY, key TEXT, value TEXT)",
        "INSERT INTO prefs VALUES (1, 'a', 'b')"}},
      {"our table beside one of its own",
       {"CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
        "CREATE TABLE users (id)"}},
      {"its version but no table", {"PRAGMA user_version = 1"}},
  };
  for (const auto& foreign : kForeign) {
    SCOPED_TRACE(foreign.name);
    std::filesystem::remove(file());
    // sqlRows opens without the create flag, so an empty file must exist before the first
    // statement can turn it into a database.
    test::writeBytes(file(), "");
    for (const char* sql : foreign.sql) test::sqlRows(file(), sql);
    const std::string before = test::readBytes(file());
    try {
      PrefsStore::open(file());
      ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("STORE: " + quoted(file()) + " is not a progress store")) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_EQ(test::readBytes(file()), before);
    for (const char* side : {"-wal", "-shm", "-journal"})
      EXPECT_FALSE(std::filesystem::exists(file().string() + side)) << side;
    EXPECT_TRUE(test::asideFiles(file()).empty());
    // The journal mode is asked last because it opens the database again. A store that had
    // switched the file to WAL before refusing it would show here as "wal".
    EXPECT_EQ(test::sqlRows(file(), "PRAGMA journal_mode"), std::vector<std::string>{"delete"});
  }
}

// A database in WAL mode keeps its mode in the file; reading it would open a -wal and a -shm
// beside it. Refused, it keeps its bytes, and no side file it did not have is left behind; one it
// had (another program's unfinished writes) stays as it was.
TEST_F(PrefsStoreDamageTest, AnotherProgramsWalDatabaseIsRefusedWithoutSideFilesLeft) {
  const std::string wal = file().string() + "-wal";
  const std::string shm = file().string() + "-shm";
  for (const bool withOpenWal : {false, true}) {
    SCOPED_TRACE(withOpenWal ? "its -wal still holds writes" : "checkpointed");
    // The empty suffix removes the database itself, so the second round does not start with the
    // users table of the first.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file().string() + suffix);
    test::writeBytes(file(), "");
    test::sqlRows(file(), "PRAGMA journal_mode = WAL");
    // This new connection finds WAL mode in the file. As the last one to close, it checkpoints and
    // deletes the -wal, which the checkpointed case relies on.
    test::sqlRows(file(), "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT)");
    std::string walBefore;
    if (withOpenWal) {
      // Another program's connection that never checkpoints leaves its writes in the -wal.
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      // Without this the close below would copy the row into the main file and delete the -wal.
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      ASSERT_EQ(sqlite3_exec(db, "INSERT INTO users VALUES (1, 'a')", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close_v2(db);
      ASSERT_TRUE(std::filesystem::exists(wal));
      walBefore = test::readBytes(wal);
      // With the index gone beforehand, a -shm found after the refusal can only have come from the
      // store.
      std::filesystem::remove(shm);
    } else {
      ASSERT_FALSE(std::filesystem::exists(wal));
    }
    const std::string before = test::readBytes(file());
    try {
      PrefsStore::open(file());
      ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
      EXPECT_TRUE(std::string(error.what()).find("is not a progress store") != std::string::npos)
          << error.what();
    }
    EXPECT_EQ(test::readBytes(file()), before);
    EXPECT_EQ(std::filesystem::exists(wal), withOpenWal);
    if (withOpenWal) {
      // A store that checkpointed the other program's writes would change the main file or this
      // -wal, even if it then refused the database.
      EXPECT_EQ(test::readBytes(wal), walBefore);
    }
    EXPECT_FALSE(std::filesystem::exists(shm));
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-journal"));
    EXPECT_TRUE(test::asideFiles(file()).empty());
  }
}

}  // namespace
